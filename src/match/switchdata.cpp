/*
 * A button that flips the scoreboard's fullmatchstats flag. It holds no copy of the flag: tap and
 * drawing both look the board up again, so the caption follows the board.
 */
#include "match/switchdata.h"

#include "match/board_view.h"
#include "match/kinds.h"
#include "match/scoreboard.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

namespace {

constexpr int kDepth = -960;  // just in front of the board

}  // namespace

void Switchdata::onCreate() {
  using namespace boardlayout;
  // This toggle is already in the world's list, so it must skip itself.
  for (Component* other : world().all(kind::switchdata))
    if (other != this) other->destroy();
  x = kToggleX;
  y = kToggleY;
  depth = kDepth;
  // Offsets from x and y, not screen coordinates.
  hitBox = Box{-kToggleW / 2, -kToggleH / 2, kToggleW / 2, kToggleH / 2};
}

void Switchdata::onStep() {
  if (!world().first<Scoreboard>()) destroy();
}

void Switchdata::onTap(Point) {
  if (Scoreboard* board = world().first<Scoreboard>()) board->fullmatchstats = !board->fullmatchstats;
}

void Switchdata::onDraw(Canvas& c) {
  using namespace boardlayout;
  const Scoreboard* board = world().first<Scoreboard>();
  // Drawing can't count on onStep having noticed that the board is gone.
  if (!board) return;
  drawStretched(c, world(), "spr_board_toggle", x, y, kToggleW, kToggleH);
  TextDraw d = centredText(board->fullmatchstats ? "2nd half stats" : "Full match stats", Font::Body24, x, y);
  fitText(c, d, kToggleW - 30);
  drawShadowText(c, d, 2, 2);
}

}  // namespace tovik
