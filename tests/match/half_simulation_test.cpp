// The half simulation's arithmetic: the strength difference from every modifier, the extreme
// tactics' rounding, morale by the score and the limits after the half, the red card's slot in
// the second half.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "match/half_simulation.h"
#include "match/match_sim.h"
#include "platform/random.h"

namespace tovik::test {
namespace {

// An even match: both sides 60 strong, fit and happy alike, balanced tactic, formation 2 (no
// synergy with any tactic the cases change to unless they change the formation too).
HalfInputs evenMatch() {
  HalfInputs in;
  in.lineupavg1 = 60;
  in.lineupavg2 = 60;
  in.tactic = tactic::balanced;
  in.formation = 2;
  // At 70 both values lie above the marks where penalties begin, and being equal they earn no
  // bonus, so a case changes one thing at a time.
  in.fitness1 = in.fitness2 = 70;
  in.morale1 = in.morale2 = 70;
  return in;
}

// change edits a fresh even match. The last three fields have defaults, so a first-half row can
// leave them out; a second-half row sets halves to 1 and gives the tactic and formation to compare
// with.
struct DifferenceCase {
  const char* what;
  void (*change)(HalfInputs&);
  double expected;
  // The second half: the first half's tactic and formation.
  int halves = 2, tactic1st = 0, formation1st = 0;
};

// The fit, worth 3, is judged on the lineups with the stadium boost, before the fitness and morale
// penalties: 54 fitness gives 0 + 3 - 5 = -2. The boost turns 60 into 66, a difference of 6, which
// is too wide for balanced, so no 3 is added. Balanced needs a difference strictly between -3 and
// 3; attacking fits from 3 up, defensive from -3 down.
const DifferenceCase kDifferenceCases[] = {
    {"balanced fits an even match", [](HalfInputs&) {}, 3},
    {"park the bus never fits", [](HalfInputs& in) { in.tactic = tactic::parkTheBus; }, 0},
    {"kamikaze never fits", [](HalfInputs& in) { in.tactic = tactic::kamikaze; }, 0},
    {"stadium boost is a percentage", [](HalfInputs& in) { in.stadiumboost = 10; }, 6},
    {"balanced, difference 2.5", [](HalfInputs& in) { in.lineupavg1 = 62.5; }, 5.5},
    {"balanced, difference exactly 3", [](HalfInputs& in) { in.lineupavg1 = 63; }, 3},
    {"balanced, difference exactly -3", [](HalfInputs& in) { in.lineupavg1 = 57; }, -3},
    {"attacking, difference exactly 3",
     [](HalfInputs& in) {
       in.lineupavg1 = 63;
       in.tactic = tactic::attacking;
     },
     6},
    {"attacking, difference 3 by accumulated reals",
     [](HalfInputs& in) {
       // 60.3 and 57.3 have no exact binary form, so their difference may miss 3 by a rounding
       // error. It must still count as 3 and earn the fit.
       in.lineupavg1 = 60.3;
       in.lineupavg2 = 57.3;
       in.tactic = tactic::attacking;
     },
     6},
    {"attacking, difference 2.5",
     [](HalfInputs& in) {
       in.lineupavg1 = 62.5;
       in.tactic = tactic::attacking;
     },
     2.5},
    {"defensive, difference exactly -3",
     [](HalfInputs& in) {
       in.lineupavg1 = 57;
       in.tactic = tactic::defensive;
       // Defensive has synergy with formations 1 and 2, worth 3; formation 3 has none, so the
       // result shows the fit alone: -3 + 3 = 0.
       in.formation = 3;
     },
     0},
    {"defensive, difference -2.5",
     [](HalfInputs& in) {
       in.lineupavg1 = 57.5;
       in.tactic = tactic::defensive;
       in.formation = 3;
     },
     -2.5},
    {"fitness 55: no penalty", [](HalfInputs& in) { in.fitness1 = 55; }, 3},
    {"fitness 54: -5", [](HalfInputs& in) { in.fitness1 = 54; }, -2},
    {"fitness 30: -5", [](HalfInputs& in) { in.fitness1 = 30; }, -2},
    {"fitness 29: -15", [](HalfInputs& in) { in.fitness1 = 29; }, -12},
    {"morale 30: -5", [](HalfInputs& in) { in.morale1 = 30; }, -2},
    {"morale 29: -15", [](HalfInputs& in) { in.morale1 = 29; }, -12},
    {"fitness and morale 29: -30", [](HalfInputs& in) { in.fitness1 = in.morale1 = 29; }, -27},
    {"fitter than the opponent", [](HalfInputs& in) { in.fitness1 = 71; }, 6},
    {"happier than the opponent", [](HalfInputs& in) { in.morale1 = 71; }, 6},
    {"fitter and happier",
     [](HalfInputs& in) {
       in.fitness1 = 71;
       // The size of the margin does not matter: 80 points more morale earn the same 3 as a single
       // point, and the sum is 3 + 3 + 3 = 9.
       in.morale1 = 150;
     },
     9},
    {"less fit: nothing", [](HalfInputs& in) { in.fitness1 = 69; }, 3},
    {"defensive with formation 1",
     [](HalfInputs& in) {
       in.tactic = tactic::defensive;
       in.formation = 1;
     },
     3},
    {"defensive with formation 2", [](HalfInputs& in) { in.tactic = tactic::defensive; }, 3},
    {"defensive with formation 3",
     [](HalfInputs& in) {
       in.tactic = tactic::defensive;
       in.formation = 3;
     },
     0},
    {"attacking with formation 1",
     [](HalfInputs& in) {
       in.tactic = tactic::attacking;
       // At a difference of 0 attacking does not fit, so this 3 is synergy alone; formation 2
       // gives 0.
       in.formation = 1;
     },
     3},
    {"attacking with formation 2", [](HalfInputs& in) { in.tactic = tactic::attacking; }, 0},
    {"attacking with formation 3",
     [](HalfInputs& in) {
       in.tactic = tactic::attacking;
       in.formation = 3;
     },
     3},
    {"attacking with formation 4",
     [](HalfInputs& in) {
       in.tactic = tactic::attacking;
       in.formation = 4;
     },
     3},
    {"balanced with formation 1: no synergy", [](HalfInputs& in) { in.formation = 1; }, 3},
    {"second half, nothing changed: +2 for the formation", [](HalfInputs&) {}, 5, 1, tactic::balanced, 2},
    {"second half with a substitution", [](HalfInputs& in) { in.subbed = true; }, 7, 1, tactic::balanced, 2},
    {"second half, tactic changed", [](HalfInputs& in) { in.tactic = tactic::attacking; }, 4, 1,
     tactic::balanced, 2},
    {"second half, formation changed", [](HalfInputs& in) { in.formation = 3; }, 3, 1, tactic::balanced, 2},
    {"second half, every bonus",
     [](HalfInputs& in) {
       in.subbed = true;
       // Neither fit nor synergy applies, which leaves 2 for the substitution, 2 for the changed
       // tactic and 2 for the kept formation: 6.
       in.tactic = tactic::attacking;
     },
     6, 1, tactic::balanced, 2},
    {"a substitution counts only in the second half", [](HalfInputs& in) { in.subbed = true; }, 3},
};

TEST(HalfSimulation, StrengthDifferenceFromEveryModifier) {
  for (const DifferenceCase& c : kDifferenceCases) {
    HalfInputs in = evenMatch();
    c.change(in);
    MatchSim sim;
    // A second-half case reads these as the first half's choices, so they must be set before the
    // call. In a first-half case decideHalf overwrites them.
    sim.team1tactic1st = c.tactic1st;
    sim.team1formation1st = c.formation1st;
    int halves = c.halves;
    Random rnd(1);
    const HalfOutcome out = decideHalf(sim, halves, in, rnd);
    EXPECT_NEAR(out.difference, c.expected, 1e-9) << c.what;
    // The same difference must be both returned and kept in sim. The comparison allows 1e-9
    // because the values are sums of reals.
    EXPECT_NEAR(sim.teamdifference, c.expected, 1e-9) << c.what;
    EXPECT_EQ(halves, c.halves - 1) << c.what;
    // A substitution made in the first half is not reported as used.
    EXPECT_EQ(out.subbedUsed, in.subbed && c.halves == 1) << c.what;
  }
}

TEST(HalfSimulation, FirstHalfKeepsTacticFormationAndMarksTheMatch) {
  // The marks do not follow the order of the match types: type 0 gives 2, type 2 gives 3 and type
  // 1 gives 4.
  for (auto [type, mark] : {std::pair{0, 2}, std::pair{2, 3}, std::pair{1, 4}}) {
    HalfInputs in = evenMatch();
    in.tactic = tactic::kamikaze;
    in.formation = 4;
    in.matchType = type;
    MatchSim sim;
    int halves = 2;
    Random rnd(3);
    // The call lowers halves from 2 to 1, so the next call with the same variables plays the
    // second half.
    EXPECT_EQ(decideHalf(sim, halves, in, rnd).playing, mark);
    EXPECT_EQ(sim.team1tactic1st, tactic::kamikaze);
    EXPECT_EQ(sim.team1formation1st, 4);
    // The second half marks nothing and keeps the first half's values.
    in.tactic = tactic::balanced;
    EXPECT_EQ(decideHalf(sim, halves, in, rnd).playing, 0);
    EXPECT_EQ(sim.team1tactic1st, tactic::kamikaze);
  }
}

// Park the bus leaves the opponent a quarter of his chances plus one, kamikaze gives him one and a
// half times as many. Rounding halves upwards would give 2, 4 and 6 instead of 1, 3 and 5 for 2,
// 10 and 18 chances, and 23 instead of 22 for 15. The attacking row shows that other tactics pass
// through unchanged.
TEST(HalfSimulation, ExtremeTacticsRoundExactHalvesToEven) {
  struct Case {
    int tactic, chances2, expected1, expected2;
    double fitness;
  };
  // Park the bus: 0.5, 1.5, 2.5, 4.5 -> 0, 2, 2, 4, plus one. Kamikaze: 7.5, 13.5, 19.5, 22.5 ->
  // 8, 14, 20, 22.
  const Case cases[] = {
      {tactic::parkTheBus, 2, 1, 1, 50},  {tactic::parkTheBus, 6, 1, 3, 50},
      {tactic::parkTheBus, 10, 1, 3, 50}, {tactic::parkTheBus, 18, 1, 5, 50},
      {tactic::kamikaze, 5, 14, 8, 5},    {tactic::kamikaze, 9, 14, 14, 5},
      {tactic::kamikaze, 13, 14, 20, 5},  {tactic::kamikaze, 15, 14, 22, 5},
      {tactic::attacking, 15, 7, 15, 80},
  };
  for (const Case& c : cases) {
    // The function changes all three values by reference, so they are set anew for each case.
    int chances1 = 7, chances2 = c.chances2;
    double fitness = 80;
    extremeTactic(c.tactic, chances1, chances2, fitness);
    EXPECT_EQ(chances1, c.expected1) << c.tactic << " / " << c.chances2;
    EXPECT_EQ(chances2, c.expected2) << c.tactic << " / " << c.chances2;
    EXPECT_EQ(fitness, c.fitness) << c.tactic << " / " << c.chances2;
  }
}

TEST(HalfSimulation, ParkTheBusGivesTheClubOneChance) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    HalfInputs in = evenMatch();
    in.tactic = tactic::parkTheBus;
    in.lineupavg1 = 80;  // every tier for the club: the bus still has one chance
    MatchSim sim;
    int halves = 2;
    Random rnd(seed);
    const HalfOutcome out = decideHalf(sim, halves, in, rnd);
    ASSERT_EQ(out.chances1, 1);
    // With one chance the club can score once from play; anything above that must be a scored
    // penalty.
    EXPECT_LE(sim.team1goals, 1 + sim.penaltyscoreteam1);
  }
}

TEST(HalfSimulation, MoraleByTheScoreThenTheLimits) {
  struct Case {
    const char* what;
    double morale1, morale2, fitness1, fitness2;
    int goals1, goals2;
    double morale1After, morale2After, fitness1After, fitness2After;
  };
  // The two sides are not treated alike. Trailing costs the club 40 morale but the opponent 15,
  // while a lead gives either side 15: at 0:3 the club's 20 falls to -20 and is lifted to 5, and
  // the opponent's 10 becomes 25. The drop to 75 from a fitness of 80 or more is the club's alone,
  // so the opponent keeps his 90.
  const Case cases[] = {
      // 98 before the half, +2 for the goal, +15 for the lead: 115 comes down to 100.
      {"leading with 98 + 2", 100, 50, 60, 60, 1, 0, 100, 35, 60, 60},
      // A talk's 149 after his goals counts as 100 before the score: trailing gives 60.
      {"trailing with 104", 104, 50, 60, 60, 0, 1, 60, 65, 60, 60},
      {"level keeps morale", 90, 101, 60, 60, 2, 2, 90, 100, 60, 60},
      {"morale never below 5", 20, 10, 60, 60, 0, 3, 5, 25, 60, 60},
      {"fitness 90 comes down to 75", 70, 70, 90, 90, 0, 0, 70, 70, 75, 90},
      {"fitness 80 comes down to 75", 70, 70, 80, 80, 0, 0, 70, 70, 75, 80},
      {"fitness 79.5 stays", 70, 70, 79.5, 79.5, 0, 0, 70, 70, 79.5, 79.5},
      {"fitness never below 5", 70, 70, -60, -3, 0, 0, 70, 70, 5, 5},
  };
  for (const Case& c : cases) {
    MatchSim sim;
    sim.team1morale = c.morale1;
    sim.team2morale = c.morale2;
    sim.team1fitness = c.fitness1;
    sim.team2fitness = c.fitness2;
    sim.team1goals = c.goals1;
    sim.team2goals = c.goals2;
    moraleByScore(sim);
    // The limits must come after the score: in the other order a leader at 100 would end at 115.
    applyHalfLimits(sim);
    EXPECT_EQ(sim.team1morale, c.morale1After) << c.what;
    EXPECT_EQ(sim.team2morale, c.morale2After) << c.what;
    EXPECT_EQ(sim.team1fitness, c.fitness1After) << c.what;
    EXPECT_EQ(sim.team2fitness, c.fitness2After) << c.what;
  }
}

TEST(HalfSimulation, FullFitnessEndsTheHalfAt75) {
  // 100 - 10 for the half is 90: 80 or more becomes 75, for every tactic that costs no fitness,
  // whatever the tiers and cards of the half do to the opponent.
  for (int t : {tactic::defensive, tactic::balanced, tactic::attacking}) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      HalfInputs in = evenMatch();
      in.tactic = t;
      in.fitness1 = 100;
      in.lineupavg1 = 70;  // no tier against the club
      MatchSim sim;
      int halves = 2;
      Random rnd(seed);
      const HalfOutcome out = decideHalf(sim, halves, in, rnd);
      // decideHalf leaves the 90 in sim; it is this call that brings it down to 75.
      applyHalfLimits(sim);
      if (out.redcardSide == 1) continue;  // -7 more: 83, still 75, but not the case asked
      EXPECT_EQ(sim.team1fitness, 75) << t << " seed " << seed;
    }
  }
}

TEST(HalfSimulation, TiersGiveChancesToTheStrongerAndTireTheWeaker) {
  // Both sides start from 2 chances. The tiers add 4, 4 and 5 for the stronger side, giving 6, 10
  // and 15, and each takes 5 fitness from the weaker one: 60, then 55, 50 and 45. The first tier
  // needs a difference other than 0 and the second one above 8, so exactly 8 still gives a single
  // tier.
  struct Case {
    const char* what;
    double lineupavg1;
    int tactic;
    int chances1, chances2;
    double fitness1, fitness2;  // from 70, after the half's 10
  };
  const Case cases[] = {
      {"D 3 (the fit): one tier for the club", 60, tactic::balanced, 6, 2, 60, 55},
      {"D exactly 0: no tier", 57, tactic::defensive, 2, 2, 60, 60},
      {"D -3: one tier against the club", 57, tactic::balanced, 2, 6, 55, 60},
      {"D exactly 8: one tier", 68, tactic::balanced, 6, 2, 60, 55},
      {"D 8.5: two tiers", 68.5, tactic::balanced, 10, 2, 60, 50},
      {"D -10: two tiers, the club 10 less fit", 50, tactic::balanced, 2, 10, 50, 60},
      {"D -20: three tiers", 40, tactic::balanced, 2, 15, 45, 60},
      {"D 20: three tiers", 80, tactic::balanced, 15, 2, 60, 45},
  };
  for (const Case& c : cases) {
    int withoutCard = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      HalfInputs in = evenMatch();
      in.lineupavg1 = c.lineupavg1;
      in.tactic = c.tactic;
      in.formation = 3;  // no synergy for the defensive case
      MatchSim sim;
      int halves = 2;
      Random rnd(seed);
      const HalfOutcome out = decideHalf(sim, halves, in, rnd);
      // A red card changes chances and fitness too, so a half with one cannot show the tiers
      // alone.
      if (out.redcardSide != 0) continue;
      ++withoutCard;
      EXPECT_EQ(out.chances1, c.chances1) << c.what;
      EXPECT_EQ(out.chances2, c.chances2) << c.what;
      EXPECT_EQ(sim.team1fitness, c.fitness1) << c.what;
      EXPECT_EQ(sim.team2fitness, c.fitness2) << c.what;
    }
    // Without this floor the case would pass even if all seeds were skipped. With a card in one
    // half of eleven, about 27 of the 30 should remain.
    EXPECT_GT(withoutCard, 10) << c.what;
  }
}

TEST(HalfSimulation, RedCardCostsFitnessAndGivesTheOtherSideChances) {
  // Indexed by redcardSide: 0 for no card, 1 for the club, 2 for the opponent.
  int cards[3] = {0, 0, 0};
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    HalfInputs in = evenMatch();
    in.tactic = tactic::defensive;  // D exactly 0 (formation 3: no synergy, no fit)
    in.formation = 3;
    MatchSim sim;
    int halves = 2;
    Random rnd(seed);
    const HalfOutcome out = decideHalf(sim, halves, in, rnd);
    ++cards[out.redcardSide];
    if (out.redcardSide == 1) {
      // The card adds 3 to the other side's 2 chances and costs the carded side 7 fitness on top
      // of the half's 10: 70 - 10 - 7 = 53.
      EXPECT_EQ(out.chances2, 5);
      EXPECT_EQ(sim.team1fitness, 53);
    } else if (out.redcardSide == 2) {
      EXPECT_EQ(out.chances1, 5);
      EXPECT_EQ(sim.team2fitness, 53);
    }
  }
  // One half in eleven has a card; at D = 0 the opponent gets it three times in four.
  const int all = cards[1] + cards[2];
  // About 273 cards are expected in 3000 halves. Both tolerances are more than four standard
  // deviations wide, so they catch a wrong rate without hanging on these particular seeds.
  EXPECT_NEAR(all / 3000.0, 1 / 11.0, 0.03);
  EXPECT_NEAR(static_cast<double>(cards[2]) / all, 0.75, 0.12);
}

// The views point at the literals passed in, which live as long as the program; names built at run
// time would have to outlive the result.
std::array<std::string_view, 11> lineup(const std::array<const char*, 11>& names) {
  std::array<std::string_view, 11> out{};
  for (std::size_t i = 0; i < 11; ++i) out[i] = names[i];
  return out;
}

TEST(HalfSimulation, SecondHalfRedCardNeverNamesTheFirstHalfPlayerAgain) {
  const auto names = lineup({"Aro", "Bex", "Cal", "Dov", "Eli", "Fen", "Gus", "Hal", "Ivo", "Jon", "Kit"});
  Random rnd(9);
  // A slot whose name differs takes no further draw: the numbers go on as if there were no check.
  Random twin = rnd;
  // Slots count from 1, so slot 4 is "Dov" and slot 3 is "Cal", the player already sent off.
  EXPECT_EQ(secondHalfRedSlot(4, names, "Cal", rnd), 4);
  // Equal next numbers prove that the call above drew nothing from rnd.
  EXPECT_EQ(rnd.next(), twin.next());
  // His own slot is drawn again among the other ten, each of them in turn.
  std::set<int> seen;
  // Each of the ten other slots is expected about 200 times, so one that never comes up points to
  // an error in the draw and not to chance.
  for (int i = 0; i < 2000; ++i) {
    const int slot = secondHalfRedSlot(3, names, "Cal", rnd);
    ASSERT_NE(slot, 3);
    seen.insert(slot);
  }
  EXPECT_EQ(seen.size(), 10u);
  // Eleven players of one name: he is named again, and the draw ends.
  const auto same = lineup({"Zed", "Zed", "Zed", "Zed", "Zed", "Zed", "Zed", "Zed", "Zed", "Zed", "Zed"});
  EXPECT_EQ(secondHalfRedSlot(7, same, "Zed", rnd), 7);
}

// Goes through decideHalf instead of calling the slot function directly: a redraw that waited for
// a different name would never return here.
TEST(HalfSimulation, SecondHalfRedCardWithElevenEqualNamesEnds) {
  const auto same = lineup({"Zed", "Zed", "Zed", "Zed", "Zed", "Zed", "Zed", "Zed", "Zed", "Zed", "Zed"});
  int cards = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    HalfInputs in = evenMatch();
    in.names1 = in.names2 = same;
    in.sentOff1 = in.sentOff2 = "Zed";
    MatchSim sim;
    // Starting at 1 makes this the second half, the one in which the names already sent off count.
    int halves = 1;
    Random rnd(seed);
    const HalfOutcome out = decideHalf(sim, halves, in, rnd);
    if (out.redcardSide == 0) continue;
    ++cards;
    EXPECT_GE(out.redcardpos, 1);
    EXPECT_LE(out.redcardpos, 11);
  }
  // About 36 cards are expected from 400 halves; the floor makes sure that the slot checks really
  // ran.
  EXPECT_GT(cards, 10);
}

}  // namespace
}  // namespace tovik::test
