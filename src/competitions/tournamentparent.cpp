/*
 * Places a competition's tile on the sliding strip, decides whether a tap may open its room, and
 * draws the tile along with parts of the career ladder. onCreate copies the career level from the
 * profile; placing, locking, drawing and the level-based entry checks all work from that copy. The
 * tile at place 0 publishes its shifted x in the global startx, so it has to be placed before the
 * tiles that add their own distance to it. Placing either settles whether the tile is locked or
 * destroys it.
 */
#include "competitions/tournamentparent.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "competitions/tournament1b.h"
#include "game/global_keys.h"
#include "platform/numbers.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

namespace {
using namespace cupselectlayout;

constexpr Color kEliteGreen = Color::rgb(19, 204, 19);
constexpr Color kLockedTrophy = Color::rgb(96, 104, 128);

// The name in the largest font that fits the tile.
Font nameFont(Canvas& c, const std::string& name) {
  // The larger font is tried first against 202 units (230 - 28). Small14 is the unmeasured last
  // resort, so a long name can still come out wider.
  for (Font f : {Font::Body24, Font::Body19})
    if (c.textSize(name, f, -1, -1).w <= kTileW - 28) return f;
  return Font::Small14;
}

void drawLadderNote(Canvas& c, World& w, const std::string& sprite, double y, double h, const std::string& title,
                    const std::string& body, Color titleColor) {
  drawStretched(c, w, sprite, kLadderX, y, kLadderW + 8, h);
  // y is the centre of the note, so both texts are offset from its top edge, y - h / 2.
  TextDraw t = centredText(title, Font::Body24, kLadderX, y - h / 2 + 82);
  t.wrapWidth = kLadderW - 24;
  t.color = titleColor;
  drawShadowText(c, t);
  t = centredText(body, Font::Body19, kLadderX, y - h / 2 + 220);
  t.wrapWidth = kLadderW - 26;
  drawShadowText(c, t);
}
}  // namespace

int TournamentParent::ladderRow(std::int64_t level) {
  // Level 0 shares row 1 with level 1, and level 12 stays on row 11, which keeps ladderY between
  // 250 and 790.
  return static_cast<int>(std::clamp<std::int64_t>(level, 1, kLadderRows));
}

double TournamentParent::ladderY(std::int64_t level) { return kLadderTop + (ladderRow(level) - 1) * kLadderStep; }

void TournamentParent::onCreate() {
  depth = 40;
  hitBox = Box{-kTileW / 2, -kTileH / 2, kTileW / 2, kTileH / 2};
  y = kStripY;
  PlayerData* p = profile(world());
  managerlevel = p ? p->managerlevel : 0;
  // Tiles 2 and 3 wait for the place the screen gives them.
  if (tournamentplace >= 0) placeOnStrip();
}

void TournamentParent::placeOnStrip() {
  const std::int64_t level = managerlevel;
  if (tournamentplace == 0) {
    x = kCurrentX;
    // At level 3 place 0 gets 798 - 2 * 280 = 238, so place 2 lands on 238 + 560 = 798, the
    // current place. Levels 0 and 1 leave the strip unshifted.
    if (level >= 2) x -= static_cast<double>(level - 1) * afstand;
    // Stored ahead of the removal test, because the other tiles still need this x after the tile
    // at place 0 has destroyed itself.
    g().set(global::startx, x);
  } else {
    x = g().num(global::startx) + tournamentplace * afstand;
    // The elite leagues stay on the strip whatever the level above them.
    if (entry == Entry::FromLevel && x < kRemoveBelow) x = startx;
  }
  if (x < kRemoveBelow) {
    destroy();
    return;
  }
  locked = levelneed > level;
  // One place past the current one this gives 798 + 280 + 319 = 1397.
  if (locked) x += kLockShift;
}

// The tolerance is 10 units, so an elite tile held at 794 counts as current too.
bool TournamentParent::atCurrentPlace() const { return std::abs(x - kCurrentX) < kCurrentX - kRemoveBelow; }

bool TournamentParent::enterable() const {
  if (checksPopup && popupOpen(world())) return false;
  switch (entry) {
    case Entry::FirstCup: {
      const PlayerData* p = profile(world());
      // Read from the profile at the moment of the call, unlike managerlevel; without a profile
      // the first cup counts as enterable.
      const std::int64_t cup = p ? p->cuplevel : 0;
      return cup == 0 || cup == 1;
    }
    case Entry::AtLevel: return managerlevel == levelneed;
    case Entry::FromLevel: return managerlevel >= levelneed;
  }
  return false;
}

void TournamentParent::onTap(Point) {
  if (!enterable()) return;
  createTransition(world());
  world().gotoScreen(nameroom);
}

void TournamentParent::onDraw(Canvas& c) {
  World& w = world();
  const bool hidden = levelneed > managerlevel + 1;
  const double top = kLadderTop - kLadderStep / 2;
  const double bottom = kLadderTop + (kLadderRows - 0.5) * kLadderStep;
  if (atCurrentPlace()) drawPicture(c, w, "spr_ladder_marker", kLadderX, ladderY(managerlevel), kLadderW + 30, 64);
  // Comes before the hidden test, so the tile at place 1 can carry the welcome note while it is
  // itself hidden.
  if (tournamentplace == 1 && managerlevel == 0) {
    // Over every row but the first, where the marker stands.
    const double from = top + kLadderStep;
    drawLadderNote(c, w, "spr_cupselect_welcome", (from + bottom) / 2, bottom - from, "WELCOME, MANAGER!",
                   "Win cups to climb the career ladder. Tap the COFFEE CUP to start!", colors::white);
  }
  if (hidden) return;
  if (managerlevel >= 11) {
    // Over every row but the last, where the marker stands.
    const double to = bottom - kLadderStep;
    drawLadderNote(c, w, "spr_cupselect_elite", (top + to) / 2, to - top, "ELITE MANAGER!",
                   "You made it to the top. Now rule the Elite Leagues!", kEliteGreen);
  }
  drawPicture(c, w, "spr_cuptile", x, y, kTileW, kTileH);
  drawPicture(c, w, "spr_trophy", x, y - 38, 170, 170, locked ? kLockedTrophy : colors::white, 1,
              static_cast<int>(cuplevel - 1));
  drawPicture(c, w, "spr_stars", x, y + 72, 170, 34, colors::white, 1, Tournament1B::starFrame(difficulty));
  if (locked) drawPicture(c, w, "spr_cuptile_lock", x, y - 30, 120, 120);
  TextDraw t = centredText(cupname, nameFont(c, cupname), x, y + 112);
  t.color = managerlevel >= 11 ? kEliteGreen : colors::white;
  drawShadowText(c, t);
}

void TournamentParent::dumpFields(nlohmann::json& out) const {
  out["cupname"] = cupname;
  out["difficulty"] = difficulty;
  out["levelneed"] = levelneed;
  out["cuplevel"] = cuplevel;
  out["nameroom"] = nameroom;
  out["tournamentplace"] = tournamentplace;
  out["afstand"] = afstand;
  out["startx"] = startx;
  out["managerlevel"] = managerlevel;
  out["locked"] = locked;
  out["hidden"] = levelneed > managerlevel + 1;
}

}  // namespace tovik
