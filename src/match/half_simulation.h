#pragma once
// One half of a match decided in one step, when the half starts: the strength difference from
// both sides and every modifier, at most one red card, up to three penalties, the chances and
// goals, morale and fitness after the half. The half report goes to a new board `scoreboard`.
//
// The arithmetic is kept apart from the world: decideHalf and applyHalfLimits work on the
// controller's fields and the inputs read for the half; simulateHalf reads those inputs, runs
// them and writes the outcome where the game reads it.
#include <array>
#include <string_view>

#include "match/tactics/tactic.h"

namespace tovik {

class World;
class Component;
class Random;
struct MatchSim;

// What a half is decided from, read afresh at its start.
struct HalfInputs {
  // The club: strength, the stadium boost in percent, tactic, formation, fitness, morale.
  double lineupavg1 = 0, stadiumboost = 0;
  int tactic = tactic::balanced, formation = 1;
  double fitness1 = 0, morale1 = 0;
  // The opponent.
  double lineupavg2 = 0, fitness2 = 0, morale2 = 0;
  bool subbed = false;  // a bench player came on during the break
  int matchType = 0;    // the global `friendly`: 0 cup, 1 friendly, 2 elite season
  // The names in line-up slots 1..11 of each side.
  std::array<std::string_view, 11> names1{}, names2{};
  // Each side's player sent off in the first half ("" for none); read in the second half.
  std::string_view sentOff1, sentOff2;
};

// What the half leaves besides the controller's fields.
struct HalfOutcome {
  int chances1 = 0, chances2 = 0;  // this half's chances after every rule, penalties not included
  double difference = 0;           // the final strength difference
  int redcardSide = 0;             // 0 none, else the side sent a player off
  int redcardpos = 0;              // his line-up slot, 1..11
  bool subbedUsed = false;         // the substitution bonus was given (the flag goes back to 0)
  int playing = 0;                 // the first half's match-under-way mark (2, 3 or 4); 0 in the second
};

// A half up to its limits: strengths and modifiers, the red card, the penalties, fitness, the
// strength tiers, the extreme tactics, the chances and morale by the score. `halves` (2 before the
// first half, 1 before the second) drops by one. Draws from rnd in the order the game fixes: the
// red card's number, side and slot; each penalty's number, side and outcome; the chances.
HalfOutcome decideHalf(MatchSim& sim, int& halves, const HalfInputs& in, Random& rnd);

// Park the bus: one chance for the club, the opponent's a quarter (rounded) and one, fitness -30.
// Kamikaze: the club's chances doubled, the opponent's half as many again (rounded), fitness -75.
void extremeTactic(int tactic, int& chances1, int& chances2, double& fitness1);

// Morale by the match score after the half: the club's morale counts as at most 100, then the
// side ahead gains 15 and the other loses 15 (the club trailing loses 40).
void moraleByScore(MatchSim& sim);

// After the half: morale 5..100 on both sides, fitness at least 5, and the club's fitness of 80
// or more comes down to 75.
void applyHalfLimits(MatchSim& sim);

// The slot of the second half's red card: `drawn` unless its name is the first half's sent-off
// player; then one drawn among the slots whose name differs, or `drawn` again when every slot
// holds that name. Draws once more only in the repeat case.
int secondHalfRedSlot(int drawn, const std::array<std::string_view, 11>& names, std::string_view sentOff,
                      Random& rnd);

// The controller's half simulation. `halves` is the controller's count of halves still to
// simulate (2 before the first, 1 before the second); it drops by one here. Every component but
// the controller, the profile, the opponent and the sound control is suspended while it runs.
// The caller then sets its state back to waiting and, after the second half, books the result
// and removes itself.
void simulateHalf(World& world, Component& controller, int& halves, MatchSim& sim);

}  // namespace tovik
