/*
 * Runs a button that charges up, gives one boost to fitness and morale, and draws the live
 * condition bars. The scoreboard is shared both ways: its state ends the button and its minute
 * sets the gains, while a tap writes the boosted values back for the bars. The profile holds the
 * real values, and the board's copies serve the display.
 */
#include "match/boosters/matchboost.h"

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "match/managing_layout.h"
#include "match/scoreboard.h"
#include "platform/numbers.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "ui/draw.h"

namespace tovik {

using namespace managinglayout;

namespace {

constexpr Color kCharging = Color::rgb(150, 150, 150);
// The charge bar's slot on the button (offsets from its centre).
constexpr double kSlotX1 = -26, kSlotX2 = 94, kSlotY1 = -12, kSlotY2 = 10;
constexpr double kTrailingMorale = 15;
constexpr double kShownFitnessExtra = 10;  // the live bar shows a boost a little bigger than it is

}  // namespace

// Later tests overwrite earlier ones, so the minute outranks the charge; only the trailing bonus
// adds up. Charge 70 at minute 85 while trailing starts at 4 and 6, goes to 6 and 11, then 8 and
// 15, and ends at 8 fitness and 30 morale.
Matchboost::Gains Matchboost::gainsAt(int charge, int minute, bool trailing) {
  Gains g{4, 6};
  if (charge >= kSecondTier) g = {6, 11};
  if (minute >= 81) g = {8, 15};
  if (minute >= 93) g = {10, 20};
  if (trailing) g.morale += kTrailingMorale;
  return g;
}

void Matchboost::onCreate() {
  depth = kBoostDepth;
  x = kBoostX;
  y = kBoostY;
  hitBox = Box{-kBoostW / 2, -kBoostH / 2, kBoostW / 2, kBoostH / 2};
  tint = kCharging;
  // At 2 a minute from 11, the charge passes 42 after 16 minutes (43) and reaches 61 after 25.
  timer = kStartCharge;
  clickable = false;
  clicked = false;
}

void Matchboost::onStep() {
  const Scoreboard* board = world().first<Scoreboard>();
  if (!board || !board->matchexperience) {
    destroy();
    return;
  }
  if (!clicked && timer >= kReady) {
    tint = colors::white;
    clickable = true;
  }
}

void Matchboost::onTap(Point) {
  // Tests the charge itself, not clickable, so a tap counts even before onStep has lit the button.
  if (clicked || timer < kReady) return;
  World& w = world();
  Scoreboard* board = w.first<Scoreboard>();
  // Set before the profile is looked up: the boost is used up even when there is no profile to
  // lift.
  clicked = true;
  clickable = false;
  tint = kCharging;
  const bool trailing = g().integer(global::megoal1) < g().integer(global::megoal2);
  const Gains gains = gainsAt(timer, board ? board->minuut : 0, trailing);
  boostfitness = gains.fitness;
  boostmorale = gains.morale;
  PlayerData* pd = profile(w);
  if (!pd) return;
  pd->fitness += boostfitness;
  pd->morale += boostmorale;
  if (board) {
    board->drawfit += boostfitness + kShownFitnessExtra;
    board->drawmor = pd->morale;
  }
  // The cap also sets the board's copy: fitness 97 plus 6 gives 103, and both end at 100.
  if (approxGe(pd->fitness, 100)) {
    pd->fitness = 100;
    if (board) board->drawfit = 100;
  }
  if (approxGe(pd->morale, 100)) {
    pd->morale = 100;
    if (board) board->drawmor = 100;
  }
}

void Matchboost::onDraw(Canvas& c) {
  World& w = world();
  if (const Scoreboard* board = w.first<Scoreboard>()) drawConditionBars(c, *board);
  drawPicture(c, w, "spr_matchboost_back", x, y, kBoostW, kBoostH, tint);
  // The charge can pass 100, as 45 minutes from 11 give 101, hence the clamp. Once the boost is
  // used the bar is left out.
  if (!clicked)
    c.bar(x + kSlotX1, y + kSlotY1, x + kSlotX2, y + kSlotY2, std::clamp(timer, 0, 100), Color::rgb(27, 42, 74),
          Color::rgb(255, 201, 60), Color::rgb(92, 209, 107), false);
  drawPicture(c, w, "spr_matchboost_front", x, y, kBoostW, kBoostH, tint);
}

// The live fitness and morale bars, each filled from the left in its frame.
void Matchboost::drawConditionBars(Canvas& c, const Scoreboard& board) {
  World& w = world();
  for (auto [sprite, value, cx, fill] :
       {std::tuple{"spr_live_fitness", board.drawfit, 420.0, Color::rgb(60, 190, 80)},
        std::tuple{"spr_live_morale", board.drawmor, 780.0, Color::rgb(150, 70, 200)}}) {
    constexpr double cy = 670;
    const double bl = cx - 170 + 56, bt = cy - 35 + 20;
    // The fill goes down first and the frame picture over it. For fitness the slot starts at 306,
    // so a value of 50 fills 136 of its 272 units, up to 442.
    c.rect(bl, bt, bl + 272 * std::clamp(value, 0.0, 100.0) / 100.0, bt + 30, fill, 1, false);
    drawPicture(c, w, sprite, cx, cy, 340, 70);
  }
}

void Matchboost::dumpFields(nlohmann::json& out) const {
  out["timer"] = timer;
  out["clickable"] = clickable;
  out["clicked"] = clicked;
  out["boostfitness"] = boostfitness;
  out["boostmorale"] = boostmorale;
}

}  // namespace tovik
