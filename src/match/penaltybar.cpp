/*
 * Shows the kick marks of a penalty shoot-out as two mirrored rows, with a sudden-death pair
 * below. The marks are plain integers written from outside, by field or through mark(), and onDraw
 * reads them afresh each time, so a change needs no further call.
 */
#include "match/penaltybar.h"

#include <array>
#include <nlohmann/json.hpp>

#include "ui/draw.h"

namespace tovik {

namespace {

using Mark = int PenaltyBar::*;
// Pointers to members let a kick number reach the separately named fields; entry k - 1 must be
// kick k in both tables.
constexpr std::array<Mark, PenaltyBar::kKicks> kClubMarks = {&PenaltyBar::pen1, &PenaltyBar::pen2, &PenaltyBar::pen3,
                                                             &PenaltyBar::pen4, &PenaltyBar::pen5};
constexpr std::array<Mark, PenaltyBar::kKicks> kOpponentMarks = {&PenaltyBar::pen1a, &PenaltyBar::pen2a,
                                                                 &PenaltyBar::pen3a, &PenaltyBar::pen4a,
                                                                 &PenaltyBar::pen5a};

// The bar behind a row: the span of its five marks with room at both ends.
constexpr double kBarW = 530, kBarH = 120;
constexpr double kSuddenDeathBarW = 280;

Mark markOf(bool club, int k) {
  // Kick numbers out of range are clamped, so 0 reaches kick 1 and 9 reaches kick 5.
  const std::size_t i = static_cast<std::size_t>(k < 1 ? 1 : k > PenaltyBar::kKicks ? PenaltyBar::kKicks : k) - 1;
  return club ? kClubMarks[i] : kOpponentMarks[i];
}

// A slot and the mark in it: the empty socket always, the hit or miss picture over it.
void drawMark(Canvas& c, World& w, double x, double y, int mark, bool suddenDeath) {
  // An open mark and an empty slot both show just the socket. Its frame 1 is used for sudden
  // death, frame 0 for the rows.
  drawPicture(c, w, "spr_pen_slot", x, y, PenaltyBar::kMark, PenaltyBar::kMark, colors::white, 1, suddenDeath ? 1 : 0);
  if (mark == PenaltyBar::kScored) drawPicture(c, w, "spr_pen_hit", x, y, PenaltyBar::kMark, PenaltyBar::kMark);
  if (mark == PenaltyBar::kMissed) drawPicture(c, w, "spr_pen_miss", x, y, PenaltyBar::kMark, PenaltyBar::kMark);
}

}  // namespace

void PenaltyBar::onCreate() {
  depth = kDepth;
  x = kMiddleX;
  y = kRowY;
}

int& PenaltyBar::mark(bool club, int k) { return this->*markOf(club, k); }
int PenaltyBar::mark(bool club, int k) const { return this->*markOf(club, k); }

double PenaltyBar::markX(bool club, int k) {
  // Kick 1 stands at 310 for the club and at 1440 for the opponent, kick 5 at 710 and 1040.
  const double fromLeft = kFirstX + kStep * (k - 1);
  return club ? fromLeft : 2 * kMiddleX - fromLeft;
}

void PenaltyBar::onDraw(Canvas& c) {
  World& w = world();
  // The middle of kicks 1 and 5: 510 for the club, mirrored to 1240. The marks cover 484 units,
  // which leaves 23 at either end of the bar.
  const double rowCentre = (markX(true, 1) + markX(true, kKicks)) / 2;
  for (bool club : {true, false}) {
    drawPicture(c, w, "spr_pen_bar", club ? rowCentre : 2 * kMiddleX - rowCentre, kRowY, kBarW, kBarH);
    for (int k = 1; k <= kKicks; ++k) drawMark(c, w, markX(club, k), kRowY, mark(club, k), false);
  }
  // pen6 alone decides whether the pair shows. It must leave 0 when sudden death begins, to
  // kEmptySlot if no kick is taken yet, or pen6a stays hidden too.
  if (pen6 == kOpen) return;
  drawPicture(c, w, "spr_pen_bar_ko", kMiddleX, kSuddenDeathY, kSuddenDeathBarW, kBarH);
  drawMark(c, w, kMiddleX - kSuddenDeathDx, kSuddenDeathY, pen6, true);
  drawMark(c, w, kMiddleX + kSuddenDeathDx, kSuddenDeathY, pen6a, true);
}

void PenaltyBar::dumpFields(nlohmann::json& out) const {
  for (int k = 1; k <= kKicks; ++k) {
    out["pen" + std::to_string(k)] = mark(true, k);
    out["pen" + std::to_string(k) + "a"] = mark(false, k);
  }
  out["pen6"] = pen6;
  out["pen6a"] = pen6a;
}

}  // namespace tovik
