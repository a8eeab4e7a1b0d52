/*
 * Decides a match half in one step and books what it leaves. simulateHalf gathers the inputs from
 * the profile, the opponent and the globals and passes them to decideHalf, which works only on the
 * MatchSim, the halves count and the generator and returns the rest as a HalfOutcome. Goals and
 * the first half's tactic and formation carry over in the MatchSim, so both halves need the same
 * object, with halves at 2 and then at 1. Morale and fitness leave decideHalf without their
 * limits; applyHalfLimits sets those once the board's timeline is built.
 */
#include "match/half_simulation.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "match/kinds.h"
#include "match/match_sim.h"
#include "match/opponent.h"
#include "match/metext.h"
#include "match/scoreboard.h"
#include "platform/globals.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/kinds.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"

namespace tovik {

void dumpMatchSim(const MatchSim& s, nlohmann::json& out) {
  out["team1total"] = s.team1total;
  out["team2total"] = s.team2total;
  out["teamdifference"] = s.teamdifference;
  out["team1chances"] = s.team1chances;
  out["team2chances"] = s.team2chances;
  out["team1fitness"] = s.team1fitness;
  out["team2fitness"] = s.team2fitness;
  out["team1morale"] = s.team1morale;
  out["team2morale"] = s.team2morale;
  out["team1tactic1st"] = s.team1tactic1st;
  out["team1formation1st"] = s.team1formation1st;
  out["team1goals"] = s.team1goals;
  out["team2goals"] = s.team2goals;
  out["team1goalshalf"] = s.team1goalshalf;
  out["team2goalshalf"] = s.team2goalshalf;
  out["penaltyscoreteam1"] = s.penaltyscoreteam1;
  out["penaltyscoreteam2"] = s.penaltyscoreteam2;
  out["penaltymissteam1"] = s.penaltymissteam1;
  out["penaltymissteam2"] = s.penaltymissteam2;
  out["startfitness"] = s.startfitness;
  out["startmorale"] = s.startmorale;
}

namespace {

// The strength bonuses and penalties below go to team1total alone; the opponent's total stays at
// its line-up average.
constexpr int kTacticFit = 3;
constexpr int kSecondHalfBonus = 2;
constexpr double kLowCondition = 55, kVeryLowCondition = 30;
constexpr int kLowPenalty = 5, kVeryLowPenalty = 10;
constexpr int kBetterCondition = 3;
constexpr int kSynergy = 3;
constexpr int kRedCardFitness = 7, kRedCardChances = 3;
constexpr int kPenaltyDraws = 3;
constexpr int kHalfFitness = 10;
constexpr int kTierFitness = 5;
constexpr int kMaxPasses = 50;
constexpr int kGoalMorale = 2;
constexpr int kLeadMorale = 15, kTrailMorale = 40;

// A draw of 0..10 that gives a red card or a penalty on a 1.
bool oneInEleven(Random& rnd) { return rnd.irandomRange(0, 10) == 1; }

// Formation 1 suits both the defensive and the attacking tactic; balanced play and the two extreme
// tactics suit none.
bool synergy(int t, int formation) {
  if (t == tactic::defensive) return formation == 1 || formation == 2;
  if (t == tactic::attacking) return formation == 1 || formation == 3 || formation == 4;
  return false;
}

// The settings mark of a match under way, by match type (the global `friendly`).
int playingMark(int matchType) {
  if (matchType == 2) return 3;  // elite season
  if (matchType == 1) return 4;  // friendly
  // Any type other than 1 or 2 is marked as a cup match.
  return 2;                      // cup
}

}  // namespace

int secondHalfRedSlot(int drawn, const std::array<std::string_view, 11>& names, std::string_view sentOff,
                      Random& rnd) {
  // drawn counts from 1, so it must be 1..11 to stay inside the array.
  if (names[static_cast<std::size_t>(drawn - 1)] != sentOff) return drawn;
  std::array<int, 11> others{};
  int n = 0;
  for (int slot = 1; slot <= 11; ++slot)
    if (names[static_cast<std::size_t>(slot - 1)] != sentOff) others[static_cast<std::size_t>(n++)] = slot;
  if (n == 0) return drawn;  // every slot holds his name: he is the one named again
  // If his name stands in slots 4 and 9, others holds nine slots and the draw is 0..8, so each
  // remaining slot is equally likely.
  return others[static_cast<std::size_t>(rnd.irandomRange(0, n - 1))];
}

HalfOutcome decideHalf(MatchSim& s, int& halves, const HalfInputs& in, Random& rnd) {
  HalfOutcome out;
  // Strengths and what the modifiers read.
  s.team1total = in.lineupavg1 * (100 + in.stadiumboost) / 100;
  s.team2total = in.lineupavg2;
  // Only the tactic fit reads this gap, which includes the stadium boost but none of the bonuses
  // below. A line-up of 70 with a boost of 10 counts as 77; against 75 the gap is 2, so balanced
  // play fits.
  const double first = s.team1total - s.team2total;
  const int t = in.tactic;
  s.team1fitness = in.fitness1;
  s.team2fitness = in.fitness2;
  s.team1morale = in.morale1;
  s.team2morale = in.morale2;
  s.startfitness = in.fitness1;
  s.startmorale = in.morale1;

  // The first half keeps the tactic and formation it was played with.
  if (halves == 2) {
    s.team1tactic1st = t;
    s.team1formation1st = in.formation;
    // Set in the first half only; the 0 left in the second tells simulateHalf to write no mark.
    out.playing = playingMark(in.matchType);
  }

  // Tactic fit: balanced for an even match, defensive against a stronger side, attacking
  // against a weaker one.
  if ((t == tactic::balanced && approxGt(first, -3) && approxLt(first, 3)) ||
      (t == tactic::defensive && approxLe(first, -3)) || (t == tactic::attacking && approxGe(first, 3)))
    s.team1total += kTacticFit;

  // The second half starts the chances and penalty counts anew and rewards the break's changes.
  if (halves == 1) {
    // The goals are left alone here, because they run on as the match score.
    s.team1chances = s.team2chances = MatchSim::kStartingChances;
    s.penaltyscoreteam1 = s.penaltyscoreteam2 = s.penaltymissteam1 = s.penaltymissteam2 = 0;
    if (in.subbed) {
      s.team1total += kSecondHalfBonus;
      out.subbedUsed = true;
    }
    if (t != s.team1tactic1st) s.team1total += kSecondHalfBonus;
    if (in.formation == s.team1formation1st) s.team1total += kSecondHalfBonus;
  }

  // Condition.
  for (double c : {in.fitness1, in.morale1}) {
    if (approxLt(c, kLowCondition)) {
      s.team1total -= kLowPenalty;
      // This comes on top of the low penalty, and fitness and morale are judged separately:
      // fitness 25 costs 5 + 10 and morale 50 costs 5, together 20.
      if (approxLt(c, kVeryLowCondition)) s.team1total -= kVeryLowPenalty;
    }
  }
  // Fitter and happier than the opponent.
  if (approxGt(in.fitness1, in.fitness2)) s.team1total += kBetterCondition;
  if (approxGt(in.morale1, in.morale2)) s.team1total += kBetterCondition;
  // Tactic and formation that go together.
  if (synergy(t, in.formation)) s.team1total += kSynergy;

  // The difference is final from here. A red card changes chances and fitness but not d, so it
  // does not shift the penalty odds or the strength tiers.
  const double d = s.team1total - s.team2total;
  s.teamdifference = d;
  out.difference = d;
  // From here on halves is 1 in the first half and 0 in the second, which is also what
  // simulateHalf and the board see.
  --halves;
  const bool secondHalf = halves == 0;
  const bool behind = approxLt(d, 0);

  // The red card: the weaker side three times in four; level counts the opponent weaker.
  rnd.reseed();
  if (oneInEleven(rnd)) {
    const int side = behind ? rnd.choose({1, 1, 1, 2}) : rnd.choose({1, 2, 2, 2});
    int slot = static_cast<int>(rnd.irandomRange(1, 11));
    if (secondHalf)
      slot = secondHalfRedSlot(slot, side == 1 ? in.names1 : in.names2, side == 1 ? in.sentOff1 : in.sentOff2,
                               rnd);
    out.redcardSide = side;
    out.redcardpos = slot;
    if (side == 1) {
      s.team1fitness -= kRedCardFitness;
      s.team2chances += kRedCardChances;
    } else {
      s.team1chances += kRedCardChances;
      s.team2fitness -= kRedCardFitness;
    }
  }

  // Three penalty draws: the stronger side three times in four; level counts the club stronger.
  for (int i = 0; i < kPenaltyDraws; ++i) {
    // Side and outcome are drawn only for a penalty that is given, so the number of draws varies
    // from half to half.
    if (!oneInEleven(rnd)) continue;
    const int side = behind ? rnd.choose({1, 2, 2, 2}) : rnd.choose({1, 1, 1, 2});
    const bool scored = rnd.irandomRange(1, 5) != 1;
    if (side == 1) {
      if (scored) {
        ++s.team1goals;
        // The penalty is counted in team1goals as well. The timeline relies on this: it labels
        // that many of the half's goals as penalties instead of adding them.
        ++s.penaltyscoreteam1;
      } else {
        ++s.penaltymissteam1;
      }
    } else {
      if (scored) {
        ++s.team2goals;
        ++s.penaltyscoreteam2;
      } else {
        ++s.penaltymissteam2;
      }
    }
  }

  s.team1fitness -= kHalfFitness;
  s.team2fitness -= kHalfFitness;

  // Strength tiers: the stronger side gets chances, the weaker tires.
  if (approxGt(d, 0) || behind) {
    const double gap = behind ? -d : d;
    // These refer straight to the fields of s. With d at 10 the club gains 4 + 4 chances and the
    // opponent loses 5 + 5 fitness; with d at -20 the opponent gains 13 and the club loses 15.
    int& chances = behind ? s.team2chances : s.team1chances;
    double& tiring = behind ? s.team1fitness : s.team2fitness;
    chances += 4;
    tiring -= kTierFitness;
    if (approxGt(gap, 8)) {
      chances += 4;
      tiring -= kTierFitness;
    }
    if (approxGt(gap, 16)) {
      chances += 5;
      tiring -= kTierFitness;
    }
  }

  // This has to follow the red card and the tiers, since it replaces or scales the chances they
  // added.
  extremeTactic(t, s.team1chances, s.team2chances, s.team1fitness);

  // Copied before the loop below, which counts the chances down.
  out.chances1 = s.team1chances;
  out.chances2 = s.team2chances;

  // Every chance is played, side 1 first in each pass.
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    // A side that has run out draws nothing, so the generator then serves only the other side.
    if (s.team1chances > 0) {
      --s.team1chances;
      // One chance in five scores for either side; this side scores on a 5, the other on a 1.
      if (rnd.irandomRange(1, 5) == 5) {
        ++s.team1goals;
        s.team1morale += kGoalMorale;
      }
    }
    if (s.team2chances > 0) {
      --s.team2chances;
      if (rnd.irandomRange(1, 5) == 1) {
        ++s.team2goals;
        s.team2morale += kGoalMorale;
      }
    }
  }

  if (!secondHalf) {
    // The second half's timeline subtracts this score from the totals to find the goals of that
    // half alone.
    s.team1goalshalf = s.team1goals;
    s.team2goalshalf = s.team2goals;
  }

  moraleByScore(s);
  return out;
}

// Tactics other than these two change nothing. With 12 opposing chances, parkTheBus leaves 12 / 4
// + 1 = 4 and kamikaze makes 18. Fitness may fall below zero here; applyHalfLimits lifts it to 5
// later.
void extremeTactic(int t, int& chances1, int& chances2, double& fitness1) {
  if (t == tactic::parkTheBus) {
    chances1 = 1;
    chances2 = static_cast<int>(roundEven(chances2 / 4.0)) + 1;
    fitness1 -= 30;
  } else if (t == tactic::kamikaze) {
    chances1 = 2 * chances1;
    chances2 = static_cast<int>(roundEven(chances2 * 1.5));
    fitness1 -= 75;
  }
}

// The cap comes before the score is weighed: a club at 110 that trails ends at 60, not 70. One
// that leads reaches 115, which applyHalfLimits cuts to 100. In a level match only the cap
// applies.
void moraleByScore(MatchSim& s) {
  // A talk that lifted the club above 100 counts as 100.
  s.team1morale = std::min(s.team1morale, 100.0);
  // These are the goals of the whole match, so a first-half lead still counts after the second
  // half.
  if (s.team1goals > s.team2goals) {
    s.team1morale += kLeadMorale;
    s.team2morale -= kLeadMorale;
  } else if (s.team1goals < s.team2goals) {
    s.team1morale -= kTrailMorale;
    s.team2morale += kLeadMorale;
  }
}

void applyHalfLimits(MatchSim& s) {
  s.team1morale = std::clamp(s.team1morale, 5.0, 100.0);
  s.team2morale = std::clamp(s.team2morale, 5.0, 100.0);
  // Fitness has a floor on both sides, but only the club's is brought down from above: 85 becomes
  // 75 while 79 stays 79.
  s.team1fitness = std::max(s.team1fitness, 5.0);
  s.team2fitness = std::max(s.team2fitness, 5.0);
  // A rested side still comes out of a half short of its best.
  if (approxGe(s.team1fitness, 80)) s.team1fitness = 75;
}

}  // namespace tovik

namespace tovik {

namespace {

// Either pointer may be null, and that side is then skipped.
void writeCondition(PlayerData* club, Opponent* opponent, const MatchSim& s) {
  if (club) {
    club->morale = s.team1morale;
    club->fitness = s.team1fitness;
  }
  if (opponent) {
    opponent->morale = s.team2morale;
    opponent->fitness = s.team2fitness;
  }
}

}  // namespace

void simulateHalf(World& world, Component& controller, int& halves, MatchSim& sim) {
  Globals& gl = world.globals();
  PlayerData* club = profile(world);
  auto* opponent = world.first<Opponent>();

  HalfInputs in;
  // Without a profile the club keeps the HalfInputs defaults: strength, fitness and morale 0,
  // balanced tactic, formation 1.
  if (club) {
    in.lineupavg1 = club->lineupavg;
    in.tactic = tactic::valid(club->tactic);
    in.formation = club->formation;
    in.fitness1 = club->fitness;
    in.morale1 = club->morale;
    // The club's line-up is read from index 1, the opponent's from 0. The names are views, so
    // neither line-up may change before the red card's name is copied below.
    for (std::size_t i = 0; i < 11; ++i) in.names1[i] = club->p[i + 1];
  }
  if (opponent) {
    in.lineupavg2 = opponent->lineupavg;
    in.fitness2 = opponent->fitness;
    in.morale2 = opponent->morale;
    for (std::size_t i = 0; i < 11; ++i) in.names2[i] = opponent->p[i];
  }
  in.stadiumboost = gl.num(global::stadiumboost);
  in.subbed = gl.integer(global::subbed) == 1;
  in.matchType = static_cast<int>(gl.integer(global::friendly));
  // These locals own the text that the views in HalfInputs point to, so they must live until
  // decideHalf has returned.
  const std::string sentOff1 = cardName(gl, global::redcardname1);
  const std::string sentOff2 = cardName(gl, global::redcardname2);
  in.sentOff1 = sentOff1;
  in.sentOff2 = sentOff2;

  // This stops the kinds resumed next as well, so it has to come first.
  world.suspendAllExcept(&controller);
  // The kick-off's screen-change effect runs its short course too: frozen, a half-shrunk picture
  // of the screen would stand over the half's board until the board is tapped.
  world.resumeKinds({kind::playerdata, kind::opponent, kind::soundcontrol, kind::transition2});

  const HalfOutcome out = decideHalf(sim, halves, in, *world.svc().random);
  Storage* storage = world.svc().storage;
  if (out.playing != 0 && storage)
    storage->writeNumber(PlayerData::kSection, profile_key::playing, out.playing);
  // Cleared only when the bonus was given, so one substitution is not rewarded twice.
  if (out.subbedUsed) gl.set(global::subbed, 0);
  gl.set(global::teamdifference, out.difference);
  const bool second = halves == 0;
  if (out.redcardSide == 1) {
    gl.set(global::redcard1, 1);
    gl.set(global::redcardpos1, out.redcardpos);
    // The second half writes to a key of its own, which keeps the first half's name in place. The
    // slot counts from 1, hence the - 1 below.
    gl.set(second ? global::redcardname12nd : global::redcardname1,
           std::string(in.names1[static_cast<std::size_t>(out.redcardpos - 1)]));
  } else if (out.redcardSide == 2) {
    gl.set(global::redcard2, 1);
    gl.set(global::redcardpos2, out.redcardpos);
    gl.set(second ? global::redcardname22nd : global::redcardname2,
           std::string(in.names2[static_cast<std::size_t>(out.redcardpos - 1)]));
  }
  gl.set(global::team1chances, out.chances1);
  gl.set(global::team2chances, out.chances2);
  // These are the values before the limits; they are written again once the limits are applied.
  writeCondition(club, opponent, sim);

  if (auto* board = world.create<Scoreboard>(kind::scoreboard)) {
    // The board takes its report from sim before applyHalfLimits changes it. If no board could be
    // created, the rest of the half is still booked.
    board->buildHalfTimeline(halves, sim);
    openCommentaryBox(world);  // the half's kick-off line
  }

  applyHalfLimits(sim);
  writeCondition(club, opponent, sim);
  gl.set(global::teamdifference, 0);
  gl.set(global::score, std::to_string(sim.team1goals) + " - " + std::to_string(sim.team2goals));
  if (storage) storage->writeNumber(PlayerData::kSection, profile_key::talk, 0);
}

}  // namespace tovik
