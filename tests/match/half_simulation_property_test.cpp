// Whole matches of two halves on random inputs: the half simulation and the timeline keep their
// promises whatever the teams, tactics, condition and draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "match/half_simulation.h"
#include "match/half_timeline.h"
#include "match/match_sim.h"
#include "platform/random.h"

namespace tovik::test {
namespace {

// 50,000 matches, 100,000 halves, in four blocks that the test runner can run side by side; the
// sanitizer build checks a tenth of each block.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kMatchesPerBlock = 1250;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// __has_feature is asked in an #if of its own: a preprocessor that lacks it cannot parse the call,
// even behind a defined() in the same condition.
constexpr int kMatchesPerBlock = 1250;
#else
constexpr int kMatchesPerBlock = 12500;
#endif
#else
constexpr int kMatchesPerBlock = 12500;
#endif
// Each block takes its own run of match numbers: with 12,500 a block, block 1 plays matches 12,500
// to 24,999.
constexpr int kBlocks = 4;

// A pool with repeats and free slots, so that chains meet players who share a name.
constexpr const char* kPool[] = {"Aro", "Bex", "Cal", "Dov", "Eli", "Fen", "Gus", "Hal",  "Ivo",
                                 "Jon", "Kit", "Lam", "Mo",  "Ned", "Oz",  "Pip", "Quin", "empty"};

// The names are views on the pool's literals, which live as long as the program, so a Side can be
// copied freely. Slot 0 is the keeper.
struct Side {
  std::array<std::string_view, 11> names;
  SideLineup lineup;
};

Side randomSide(Random& r) {
  Side s;
  for (std::size_t i = 0; i < 11; ++i) {
    // Both bounds can be drawn, hence the size less one. Names and numbers are drawn in turn from
    // one generator, so a change of this order changes all inputs that follow.
    s.names[i] = kPool[r.irandomRange(0, std::size(kPool) - 1)];
    s.lineup.numbers[i] = static_cast<int>(r.irandomRange(1, 180));
  }
  s.lineup.names = s.names;
  return s;
}

// Timeline entries carry a name and no slot, so a name points to one player only when a single
// slot holds it.
bool unique(const std::array<std::string_view, 11>& names, std::size_t i) {
  return names[i] != "empty" && std::count(names.begin(), names.end(), names[i]) == 1;
}

// How many entries of each kind a list holds.
std::array<int, 10> kindsOf(const TimelineList& list) {
  // The kind is the index, so kinds must stay within 0 to 9.
  std::array<int, 10> n{};
  for (const TimedEntry& t : list.entries()) ++n[static_cast<std::size_t>(t.entry.kind)];
  return n;
}

int missedShown(int chances, std::int64_t goals) {
  // With 10 chances and 3 goals the rest is 7 and four are shown; with 6 and 2 it is 4 and two are
  // shown. A rest of two or less, zero and negative included, still shows one.
  const std::int64_t m = chances - goals;
  return m > 5 ? 4 : m >= 3 ? 2 : 1;
}

class HalfSimulationProperties : public ::testing::TestWithParam<int> {};

TEST_P(HalfSimulationProperties, EveryHalfKeepsItsPromises) {
  const int block = GetParam();
  // The inputs come from one generator for the whole block, while the simulation's own draws are
  // seeded by the match. To replay a failing match, its inputs must be drawn through the block's
  // earlier matches first.
  Random inputs(2024 + static_cast<std::uint64_t>(block));
  for (int match = block * kMatchesPerBlock; match < (block + 1) * kMatchesPerBlock; ++match) {
    Random rnd(static_cast<std::uint64_t>(match) + 1);
    const Side club = randomSide(inputs), rivals = randomSide(inputs);
    HalfInputs in;
    in.lineupavg1 = inputs.randomRange(20, 95);
    in.lineupavg2 = inputs.randomRange(20, 95);
    in.stadiumboost = inputs.randomRange(0, 12);
    in.fitness1 = inputs.randomRange(5, 100);
    // The club's morale may start above the limit of 100 that holds after a half; the rivals'
    // starts at 100 or less.
    in.morale1 = inputs.randomRange(5, 150);
    in.fitness2 = inputs.randomRange(5, 100);
    in.morale2 = inputs.randomRange(5, 100);
    in.matchType = static_cast<int>(inputs.irandomRange(0, 2));
    in.names1 = club.names;
    in.names2 = rivals.names;
    MatchSim sim;
    // decideHalf counts this down by reference: 2 stands before the first half, 1 before the
    // second and 0 after the match.
    int halves = 2;
    SideBookings book1, book2;
    MatchStats stats;
    std::string sentOff1, sentOff2;
    for (int half = 0; half < 2; ++half) {
      SCOPED_TRACE("match " + std::to_string(match) + " half " + std::to_string(half));
      // Tactic and formation are drawn anew for each half, so the second half meets both kept and
      // changed ones; the names and the match type hold for the whole match.
      in.tactic = static_cast<int>(inputs.irandomRange(1, 5));
      in.formation = static_cast<int>(inputs.irandomRange(1, 4));
      in.subbed = half == 1 && inputs.irandomRange(0, 1) == 1;
      in.sentOff1 = sentOff1;
      in.sentOff2 = sentOff2;
      // The goals in sim run on through the match, so the bounds below need the growth within this
      // half.
      const std::int64_t goals1Before = sim.team1goals, goals2Before = sim.team2goals;
      const HalfOutcome out = decideHalf(sim, halves, in, rnd);
      ASSERT_EQ(halves, 1 - half);
      const int penalties =
          sim.penaltyscoreteam1 + sim.penaltyscoreteam2 + sim.penaltymissteam1 + sim.penaltymissteam2;
      ASSERT_LE(penalties, 3);
      // A scored penalty is a goal that uses up no chance: 4 chances and 1 scored penalty allow 5
      // goals.
      ASSERT_LE(sim.team1goals - goals1Before, out.chances1 + sim.penaltyscoreteam1);
      ASSERT_LE(sim.team2goals - goals2Before, out.chances2 + sim.penaltyscoreteam2);
      ASSERT_GE(out.chances1, 1);
      ASSERT_LE(out.chances1, 50);
      ASSERT_LE(out.chances2, 50);
      if (in.tactic == tactic::parkTheBus) {
        ASSERT_EQ(out.chances1, 1);
      }

      // The red card, as the game writes it into the bookings.
      std::string red1, red2;
      // redcardpos counts from 1, the arrays from 0.
      if (out.redcardSide == 1) red1 = std::string(club.names[static_cast<std::size_t>(out.redcardpos - 1)]);
      if (out.redcardSide == 2)
        red2 = std::string(rivals.names[static_cast<std::size_t>(out.redcardpos - 1)]);
      if (half == 1) {
        const auto& names = out.redcardSide == 1 ? club.names : rivals.names;
        const std::string& before = out.redcardSide == 1 ? sentOff1 : sentOff2;
        if (out.redcardSide != 0 && !before.empty()) {
          const bool allSame =
              std::all_of(names.begin(), names.end(), [&](std::string_view n) { return n == before; });
          // The rule goes by name, not by slot. It can be broken only when all eleven share the
          // name, as there is then nobody else to pick.
          ASSERT_TRUE(allSame || names[static_cast<std::size_t>(out.redcardpos - 1)] != before);
        }
      }
      if (half == 0) {
        book1.redFirst = sentOff1 = red1;
        book2.redFirst = sentOff2 = red2;
      } else {
        book1.redSecond = red1;
        book2.redSecond = red2;
      }

      TimelineInputs ti;
      // The order matters: the report is taken from sim before applyHalfLimits changes it, and the
      // timeline draws from the same generator after decideHalf.
      takeHalfReport(ti, sim, half == 1);
      ti.chances1 = out.chances1;
      ti.chances2 = out.chances2;
      ti.difference = out.difference;
      ti.redcard1 = out.redcardSide == 1;
      ti.redcard2 = out.redcardSide == 2;
      ti.side1 = club.lineup;
      ti.side2 = rivals.lineup;
      // The bookings move into the timeline and come back from it below, so the second half starts
      // with the first half's cards.
      ti.book1 = std::move(book1);
      ti.book2 = std::move(book2);
      ti.before = stats;
      HalfTimeline t = buildTimeline(ti, rnd);

      ASSERT_LE(t.ontarget1, out.chances1);
      ASSERT_LE(t.ontarget2, out.chances2);
      ASSERT_GE(t.ontarget1, 0);
      ASSERT_EQ(t.pos1 + t.pos2, 100);
      ASSERT_GE(t.pos1, 5);
      ASSERT_EQ(t.chances1, out.chances1 + sim.penaltyscoreteam1 + sim.penaltymissteam1);
      ASSERT_EQ(t.chances2, out.chances2 + sim.penaltyscoreteam2 + sim.penaltymissteam2);
      // The lower bound depends on the half, the upper one does not: a first-half entry after
      // minute 45 is accepted.
      const int first = half == 0 ? 1 : 46;
      for (const TimelineList* list : {&t.team1, &t.team2})
        for (const TimedEntry& e : list->entries()) {
          ASSERT_GE(e.minute, first);
          ASSERT_LT(e.minute, kTimelineMinutes);
          ASSERT_TRUE(list->taken(e.minute));
        }
      if (half == 0) {
        ASSERT_GE(t.lastminute, 46);
      } else {
        ASSERT_EQ(t.lastminute, 91);
      }
      const auto kinds1 = kindsOf(t.team1), kinds2 = kindsOf(t.team2);
      // Kinds 0, 8 and 9 have no place in a timeline.
      ASSERT_EQ(kinds1[0] + kinds1[8] + kinds1[9] + kinds2[0] + kinds2[8] + kinds2[9], 0);
      ASSERT_LE(kinds1[event_kind::redCard], 1);
      ASSERT_LE(kinds2[event_kind::redCard], 1);
      // The lists can be held to the exact counts only when the timeline reports no dropped entry;
      // the limit of one red card a side holds either way.
      if (t.dropped == 0) {
        ASSERT_EQ(kinds1[event_kind::openPlayGoal] + kinds1[event_kind::penaltyGoal], t.halfgoals1);
        ASSERT_EQ(kinds2[event_kind::openPlayGoal] + kinds2[event_kind::penaltyGoal], t.halfgoals2);
        ASSERT_EQ(kinds1[event_kind::penaltyGoal], sim.penaltyscoreteam1);
        ASSERT_EQ(kinds2[event_kind::penaltyGoal], sim.penaltyscoreteam2);
        ASSERT_EQ(kinds1[event_kind::penaltyMiss], sim.penaltymissteam1);
        ASSERT_EQ(kinds2[event_kind::penaltyMiss], sim.penaltymissteam2);
        // The goals here are the match's running total, set against this half's chances alone, so
        // the rest can be negative in the second half.
        ASSERT_EQ(kinds1[event_kind::missedChance], missedShown(out.chances1, sim.team1goals));
        ASSERT_EQ(kinds2[event_kind::missedChance], missedShown(out.chances2, sim.team2goals));
        ASSERT_EQ(kinds1[event_kind::redCard], out.redcardSide == 1 ? 1 : 0);
        ASSERT_EQ(kinds2[event_kind::redCard], out.redcardSide == 2 ? 1 : 0);
        ASSERT_EQ(kinds1[event_kind::yellowCard] + kinds1[event_kind::secondYellow], t.yellows1);
        ASSERT_EQ(kinds2[event_kind::yellowCard] + kinds2[event_kind::secondYellow], t.yellows2);
        if (half == 0) {
          ASSERT_EQ(kinds1[event_kind::secondYellow] + kinds2[event_kind::secondYellow], 0);
        }
      }
      // The keeper scores from open play only when a chain moves the choice to him; the scorer's
      // chain never does.
      for (std::size_t keeperSide = 0; keeperSide < 2; ++keeperSide) {
        const Side& s = keeperSide == 0 ? club : rivals;
        // If an outfield player shared the keeper's name, his goal would look like the keeper's.
        if (!unique(s.names, 0)) continue;
        for (const TimedEntry& e : (keeperSide == 0 ? t.team1 : t.team2).entries())
          if (e.entry.kind == event_kind::openPlayGoal) {
            ASSERT_NE(e.entry.name, s.names[0]);
          }
      }
      book1 = std::move(t.book1);
      book2 = std::move(t.book2);
      stats = t.match;

      applyHalfLimits(sim);
      ASSERT_GE(sim.team1morale, 5);
      ASSERT_LE(sim.team1morale, 100);
      ASSERT_GE(sim.team2morale, 5);
      ASSERT_LE(sim.team2morale, 100);
      ASSERT_GE(sim.team1fitness, 5);
      // The upper bound is strict because 80 itself already comes down to 75. The rivals' fitness
      // has no upper bound here.
      ASSERT_LT(sim.team1fitness, 80);
      ASSERT_GE(sim.team2fitness, 5);
      // The next half starts from what this one left.
      in.fitness1 = sim.team1fitness;
      in.morale1 = sim.team1morale;
      in.fitness2 = sim.team2fitness;
      in.morale2 = sim.team2morale;
    }
    // The match's possession must still add up to 100 after both halves are combined.
    ASSERT_EQ(stats.possesion1 + stats.possesion2, 100);
  }
}

// Range leaves out its end, so the blocks are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Blocks, HalfSimulationProperties, ::testing::Range(0, kBlocks));

}  // namespace
}  // namespace tovik::test
