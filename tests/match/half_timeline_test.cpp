// A half's timeline: the event entries and their text, the order and rules of placement, the
// chains that keep sent-off and booked players off events, the statistics and the last minute.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "match/half_simulation.h"
#include "match/half_timeline.h"
#include "match/match_sim.h"
#include "platform/random.h"

namespace tovik::test {
namespace {

constexpr std::array<const char*, 11> kClub = {"Aro", "Bex", "Cal", "Dov", "Eli", "Fen",
                                               "Gus", "Hal", "Ivo", "Jon", "Kit"};
constexpr std::array<const char*, 11> kRivals = {"Lam", "Mo",  "Ned", "Oz",  "Pip", "Quin",
                                                 "Rex", "Sol", "Tam", "Uli", "Vic"};

// Club numbers are the slots, the rivals' 20 more.
SideLineup sideOf(const std::array<const char*, 11>& names, int firstNumber) {
  SideLineup s;
  for (std::size_t i = 0; i < 11; ++i) {
    s.names[i] = names[i];
    s.numbers[i] = firstNumber + static_cast<int>(i);
  }
  return s;
}

TimelineInputs quietHalf() {
  TimelineInputs in;
  in.side1 = sideOf(kClub, 1);
  in.side2 = sideOf(kRivals, 20);
  return in;
}

int countKind(const TimelineList& list, int kind) {
  return static_cast<int>(std::count_if(list.entries().begin(), list.entries().end(),
                                        [&](const TimedEntry& t) { return t.entry.kind == kind; }));
}

std::vector<std::string> namesOfKind(const TimelineList& list, int kind) {
  std::vector<std::string> out;
  for (const auto& [minute, e] : list.entries())
    if (e.kind == kind) out.push_back(e.name);
  return out;
}

TEST(HalfTimeline, EntryTextTable) {
  struct Case {
    EventEntry entry;
    const char* display;
    const char* text;
  };
  const Case cases[] = {
      {{event_kind::openPlayGoal, "Vik Brand", 9}, "Vik Brand", "1Vik Brand9"},
      {{event_kind::yellowCard, "Vik Brand", 9}, "Vik Brand YELLOW CARD", "2Vik Brand YELLOW CARD9"},
      {{event_kind::redCard, "Vik Brand", 123}, "Vik Brand RED CARD", "3Vik Brand RED CARD123"},
      {{event_kind::missedChance, "Vik Brand", 9}, "Vik Brand", "4Vik Brand9"},
      {{event_kind::penaltyGoal, "Vik Brand", 9}, "Vik Brand PENALTY", "5Vik Brand PENALTY9"},
      {{event_kind::penaltyMiss, "Vik Brand", 9}, "Vik Brand PENALTY MISS", "6Vik Brand PENALTY MISS9"},
      {{event_kind::secondYellow, "Vik Brand", 9},
       "Vik Brand RED CARD 2x yellow",
       "7Vik Brand RED CARD 2x yellow9"},
      {{event_kind::missedChance, kAcademyPlayer, 0}, "Academy Player", "4Academy Player0"},
      // A name ending in a digit: the entry keeps it apart from the number.
      {{event_kind::openPlayGoal, "Agent 47", 12}, "Agent 47", "1Agent 4712"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eventText(c.entry), c.display);
    EXPECT_EQ(entryText(c.entry), c.text);
  }
  const EventEntry digit{event_kind::openPlayGoal, "Agent 47", 12};
  EXPECT_EQ(digit.name, "Agent 47");
  EXPECT_EQ(digit.number, 12);
}

TEST(HalfTimeline, ListTextKeepsEveryEntry) {
  TimelineList list;
  EXPECT_TRUE(list.place(45, {event_kind::openPlayGoal, "Κεραυνός", 11}));
  EXPECT_TRUE(list.place(0, {event_kind::redCard, "Semi;Colon \"Q\" 7", 7}));
  EXPECT_TRUE(list.place(125, {event_kind::missedChance, kAcademyPlayer, 0}));
  EXPECT_FALSE(list.place(45, {event_kind::yellowCard, "Later", 1}));
  EXPECT_FALSE(list.place(126, {event_kind::yellowCard, "Past the list", 1}));
  EXPECT_FALSE(list.place(-1, {event_kind::yellowCard, "Before it", 1}));
  ASSERT_EQ(list.entries().size(), 3u);
  EXPECT_EQ(list.entries()[0].minute, 45);  // in the order placed
  EXPECT_EQ(list.lastMinute(), 125);
  EXPECT_EQ(list[45].name, "Κεραυνός");
  EXPECT_TRUE(list[44].empty());
  EXPECT_TRUE(list[500].empty());
  EXPECT_EQ(timelineListFromText(timelineListText(list)), list);
  EXPECT_EQ(timelineListText(TimelineList{}), "[]");
  for (const char* bad : {"", "nonsense", "[[200,1,\"x\",1]]", "[[3,0,\"x\",1]]", "[[3,1,2,1]]", "{}"})
    EXPECT_EQ(timelineListFromText(bad), TimelineList{}) << bad;
}

// Seed 183, an attacking club at 62 against 58, formation 3, fitness 80 / 70, morale 75 / 80.
// Worked by hand:
//  - strength: 62 - 58 = 4, attacking at 3 or more fits (+3), fitter (+3), attacking with
//    formation 3 (+3): 71 against 58, D = 13;
//  - the red card's draw is a 1; D is not below 0, so the side comes from (1, 2, 2, 2) and is the
//    club (the one time in four); slot 2, Bex: club fitness 80 - 7, opponent chances 2 + 3 = 5;
//  - one penalty, the club's (stronger side), scored;
//  - the half's 10 fitness; D above 0 and above 8: club chances 2 + 4 + 4 = 10, opponent
//    fitness 70 - 10 - 5 - 5 = 50; club fitness 80 - 7 - 10 = 63;
//  - the ten chances give three goals (4 with the penalty), the opponent's five none; club
//    morale 75 + 3 x 2 = 81, + 15 for the lead = 96; opponent 80 - 15 = 65.
// The board: 10 chances less 4 goals leave 6 missed (more than 5: 4 entries), the opponent's
// 5 (3 to 5: 2 entries); the first of the four goals is the penalty, taken by slot 10 (Jon,
// no card between him and the spot) and raising the club's chances to 11; ontarget
// min(10, nearest(6 / k) + 4) = 6 and min(5, nearest(5 / k)) = 1; possession nearest(50 + 13)
// and a draw of -2 = 61; the sent-off Bex at his minute; nothing at 56 or later: last minute 46.
// Which minute and which slot each entry gets are the seed's draws.
TEST(HalfTimeline, FixedSeedGivesTheSameHalf) {
  HalfInputs hin;
  hin.lineupavg1 = 62;
  hin.lineupavg2 = 58;
  hin.tactic = tactic::attacking;
  hin.formation = 3;
  hin.fitness1 = 80;
  hin.morale1 = 75;
  hin.fitness2 = 70;
  hin.morale2 = 80;
  for (std::size_t i = 0; i < 11; ++i) {
    hin.names1[i] = kClub[i];
    hin.names2[i] = kRivals[i];
  }
  MatchSim sim;
  int halves = 2;
  Random rnd(183);
  const HalfOutcome out = decideHalf(sim, halves, hin, rnd);
  EXPECT_EQ(out.difference, 13);
  EXPECT_EQ(out.redcardSide, 1);
  EXPECT_EQ(out.redcardpos, 2);
  EXPECT_EQ(out.chances1, 10);
  EXPECT_EQ(out.chances2, 5);
  EXPECT_EQ(sim.team1goals, 4);
  EXPECT_EQ(sim.team2goals, 0);
  EXPECT_EQ(sim.penaltyscoreteam1, 1);
  EXPECT_EQ(sim.penaltymissteam1 + sim.penaltyscoreteam2 + sim.penaltymissteam2, 0);
  EXPECT_EQ(sim.team1goalshalf, 4);
  EXPECT_EQ(sim.team1fitness, 63);
  EXPECT_EQ(sim.team2fitness, 50);
  EXPECT_EQ(sim.team1morale, 96);
  EXPECT_EQ(sim.team2morale, 65);

  TimelineInputs in = quietHalf();
  takeHalfReport(in, sim, false);
  in.chances1 = out.chances1;
  in.chances2 = out.chances2;
  in.difference = out.difference;
  in.redcard1 = true;
  in.book1.redFirst = "Bex";
  const HalfTimeline t = buildTimeline(in, rnd);
  EXPECT_EQ(t.ontarget1, 6);
  EXPECT_EQ(t.ontarget2, 1);
  EXPECT_EQ(t.pos1, 61);
  EXPECT_EQ(t.pos2, 39);
  EXPECT_EQ(t.chances1, 11);
  EXPECT_EQ(t.chances2, 5);
  EXPECT_EQ(t.lastminute, 46);
  EXPECT_EQ(t.dropped, 0);
  std::vector<std::string> side1, side2;
  for (int m = 0; m < kTimelineMinutes; ++m) {
    if (!t.team1[m].empty()) side1.push_back(std::to_string(m) + " " + entryText(t.team1[m]));
    if (!t.team2[m].empty()) side2.push_back(std::to_string(m) + " " + entryText(t.team2[m]));
  }
  EXPECT_EQ(side1, (std::vector<std::string>{"6 1Kit11", "8 1Eli5", "15 4Kit11", "16 4Hal8",
                                             "18 2Jon YELLOW CARD10", "23 5Jon PENALTY10",
                                             "29 3Bex RED CARD2", "33 1Kit11", "34 4Ivo9", "44 4Hal8"}));
  EXPECT_EQ(side2, (std::vector<std::string>{"2 4Sol27", "16 4Vic30", "36 2Mo YELLOW CARD21",
                                             "40 2Quin YELLOW CARD25"}));
  EXPECT_EQ(t.yellows1, 1);
  EXPECT_EQ(t.book1.yellow1, "Jon");
  EXPECT_EQ(t.yellows2, 2);
  // The first card drawn is Quin's, placed later in the half than Mo's.
  EXPECT_EQ(t.book2.yellow1, "Quin");
  EXPECT_EQ(t.book2.yellow2, "Mo");
  // The match statistics of the first half's board.
  EXPECT_EQ(t.match.shots1, 10);
  EXPECT_EQ(t.match.shots2, 5);
  EXPECT_EQ(t.match.possesion1, 61);
  EXPECT_EQ(t.match.megoal1 + t.match.megoal2, 0);
}

TEST(HalfTimeline, PenaltyTakerChain) {
  struct Case {
    const char* what;
    SideBookings book;
    bool secondHalf;
    const char* taker;
  };
  const Case cases[] = {
      {"no cards: slot 10", {}, false, "Jon"},
      {"slot 10 sent off in the first half: slot 11", {.redFirst = "Jon"}, false, "Kit"},
      {"... in both halves' boards", {.redFirst = "Jon"}, true, "Kit"},
      {"then 11 sent off in the second half: slot 9", {.redFirst = "Jon", .redSecond = "Kit"}, true, "Ivo"},
      {"slot 10 booked: slot 8", {.yellow1 = "Jon"}, false, "Hal"},
      {"8 booked too: slot 7", {.yellow1 = "Jon", .yellow2 = "Hal"}, false, "Gus"},
      {"a card on a player elsewhere moves nobody", {.redFirst = "Aro", .yellow1 = "Cal"}, false, "Jon"},
  };
  for (const Case& c : cases) {
    TimelineInputs in = quietHalf();
    in.secondHalf = c.secondHalf;
    in.goals1 = 1;
    in.penaltyGoals1 = 1;
    in.book1 = c.book;
    Random rnd(5);
    const HalfTimeline t = buildTimeline(in, rnd);
    EXPECT_EQ(namesOfKind(t.team1, event_kind::penaltyGoal), std::vector<std::string>{c.taker}) << c.what;
  }
  // Each step hands the choice to a player whom the next step compares with: the first half's
  // sent-off name on 10, 7, 3, the second half's on 11, 6, 2, the bookings on 9, 5 and 8, 4. The
  // last step moves it to the keeper.
  TimelineInputs in = quietHalf();
  const std::array<const char*, 11> crowded = {"Aro", "Rs", "Red", "Yb",  "Ya", "Rs",
                                               "Red", "Yb", "Ya",  "Red", "Rs"};
  in.side1 = sideOf(crowded, 1);
  in.secondHalf = true;
  in.goals1 = 1;
  in.penaltyGoals1 = 1;
  in.book1 = {.redFirst = "Red", .redSecond = "Rs", .yellow1 = "Ya", .yellow2 = "Yb"};
  Random rnd(5);
  const HalfTimeline t = buildTimeline(in, rnd);
  const auto takers = namesOfKind(t.team1, event_kind::penaltyGoal);
  ASSERT_EQ(takers.size(), 1u);
  EXPECT_EQ(takers[0], "Aro");
  EXPECT_EQ(t.chances1, 1);
}

TEST(HalfTimeline, SentOffPlayerMissesNoChanceOrGoal) {
  // Slot 10 (the likeliest scorer) sent off in the first half: nothing names him in either half
  // but his own red card, while no yellow card is in play before the bookings.
  for (bool second : {false, true}) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      TimelineInputs in = quietHalf();
      in.secondHalf = second;
      in.goals1 = 6;
      in.penaltyGoals1 = 2;
      in.penaltyMisses1 = 1;
      in.chances1 = 20;
      in.book1.redFirst = "Jon";
      in.redcard1 = !second;
      Random rnd(seed);
      const HalfTimeline t = buildTimeline(in, rnd);
      for (int kind : {event_kind::openPlayGoal, event_kind::missedChance, event_kind::penaltyGoal,
                       event_kind::penaltyMiss}) {
        const auto names = namesOfKind(t.team1, kind);
        EXPECT_EQ(std::count(names.begin(), names.end(), "Jon"), 0) << kind << " seed " << seed;
      }
    }
  }
}

TEST(HalfTimeline, MissedChancesShownInBands) {
  struct Case {
    int chances, goals, shown;
  };
  const Case cases[] = {{0, 0, 1}, {2, 0, 1}, {3, 1, 1}, {3, 0, 2},
                        {5, 0, 2}, {6, 1, 2}, {6, 0, 4}, {30, 2, 4}};
  for (const Case& c : cases) {
    TimelineInputs in = quietHalf();
    in.chances1 = in.chances2 = c.chances;
    in.goals1 = in.goals2 = c.goals;
    Random rnd(11);
    const HalfTimeline t = buildTimeline(in, rnd);
    ASSERT_EQ(t.dropped, 0);
    EXPECT_EQ(countKind(t.team1, event_kind::missedChance), c.shown) << c.chances << " - " << c.goals;
    EXPECT_EQ(countKind(t.team2, event_kind::missedChance), c.shown) << c.chances << " - " << c.goals;
    EXPECT_EQ(countKind(t.team1, event_kind::openPlayGoal), c.goals);
  }
}

TEST(HalfTimeline, PossessionReplacedBelowTenKeptAboveHundred) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    TimelineInputs in = quietHalf();
    in.difference = -60;
    Random rnd(seed);
    HalfTimeline t = buildTimeline(in, rnd);
    EXPECT_GE(t.pos1, 5);
    EXPECT_LE(t.pos1, 16);
    EXPECT_EQ(t.pos1 + t.pos2, 100);
    in.difference = 60;
    t = buildTimeline(in, rnd);
    // nearest(110) and a draw of -2 to 3: kept as computed, the opponent's below 0.
    EXPECT_GE(t.pos1, 108);
    EXPECT_LE(t.pos1, 113);
    EXPECT_EQ(t.pos2, 100 - t.pos1);
  }
}

TEST(HalfTimeline, SecondBoardCarriesTheMatchStatistics) {
  TimelineInputs in = quietHalf();
  in.secondHalf = true;
  in.chances1 = 7;
  in.chances2 = 3;
  in.goals1 = 3;
  in.halftime1 = 2;
  in.goals2 = 1;
  in.halftime2 = 1;
  in.before = {.shots1 = 6, .shots2 = 4, .ontarget1 = 3, .ontarget2 = 2, .possesion1 = 55};
  Random rnd(2);
  const HalfTimeline t = buildTimeline(in, rnd);
  EXPECT_EQ(t.halfgoals1, 1);
  EXPECT_EQ(t.halfgoals2, 0);
  EXPECT_EQ(t.match.shots1, 13);
  EXPECT_EQ(t.match.shots2, 7);
  EXPECT_EQ(t.match.ontarget1, 3 + t.ontarget1);
  EXPECT_EQ(t.match.ontarget2, 2 + t.ontarget2);
  EXPECT_EQ(t.match.possesion1, static_cast<int>(std::nearbyint((t.pos1 + 55) / 2.0)));
  EXPECT_EQ(t.match.possesion2, 100 - t.match.possesion1);
  EXPECT_EQ(t.match.megoal1, 2);
  EXPECT_EQ(t.match.megoal2, 1);
  EXPECT_EQ(t.lastminute, 91);
  for (int m = 0; m < 46; ++m) EXPECT_TRUE(t.team1[m].empty() && t.team2[m].empty()) << m;
}

TEST(HalfTimeline, SecondYellowForAPlayerBookedBefore) {
  // One name on every slot: every booking of the second half falls on the player booked in the
  // first, and shows as his second yellow; a first-half booking of someone else does not.
  const std::array<const char*, 11> same = {"Zed", "Zed", "Zed", "Zed", "Zed", "Zed",
                                            "Zed", "Zed", "Zed", "Zed", "Zed"};
  int cards = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    for (const char* booked : {"Zed", "Other"}) {
      TimelineInputs in = quietHalf();
      in.secondHalf = true;
      in.side1 = sideOf(same, 1);
      in.book1.yellow1 = booked;
      Random rnd(seed);
      const HalfTimeline t = buildTimeline(in, rnd);
      const bool twice = std::string(booked) == "Zed";
      EXPECT_EQ(countKind(t.team1, event_kind::secondYellow), twice ? t.yellows1 : 0);
      EXPECT_EQ(countKind(t.team1, event_kind::yellowCard), twice ? 0 : t.yellows1);
      if (t.yellows1 > 0) {
        EXPECT_EQ(t.book1.yellow3, "Zed");
      }
      EXPECT_EQ(t.book1.yellow1, booked);
      cards += t.yellows1;
    }
  }
  EXPECT_GT(cards, 20);
}

TEST(HalfTimeline, FreeSlotIsTheAcademyPlayer) {
  std::array<const char*, 11> names = kClub;
  for (std::size_t i = 1; i < 11; ++i) names[i] = "empty";
  TimelineInputs in = quietHalf();
  in.side1 = sideOf(names, 1);
  in.goals1 = 5;
  in.chances1 = 9;
  Random rnd(4);
  const HalfTimeline t = buildTimeline(in, rnd);
  for (const auto& [minute, e] : t.team1.entries()) {
    if (e.name == "Aro") continue;
    EXPECT_EQ(e.name, kAcademyPlayer);
    EXPECT_EQ(e.number, 0);
  }
  EXPECT_EQ(countKind(t.team1, event_kind::openPlayGoal), 5);
}

TEST(HalfTimeline, EntriesPushedPastMinute125AreDropped) {
  // Second half: minutes 46 to 125 hold 80 entries; a goal drawn at 90 tries up to 139.
  TimelineInputs in = quietHalf();
  in.secondHalf = true;
  in.goals1 = 95;
  in.chances1 = 95;
  Random rnd(8);
  const HalfTimeline t = buildTimeline(in, rnd);
  const int placed = countKind(t.team1, event_kind::openPlayGoal);
  EXPECT_LE(placed, 80);
  EXPECT_GT(t.dropped, 0);
  EXPECT_EQ(placed + countKind(t.team1, event_kind::missedChance) +
                countKind(t.team1, event_kind::yellowCard) + t.dropped,
            95 + 1 + t.yellows1);
  EXPECT_FALSE(t.team1[125].empty());
  for (int m = 0; m < 46; ++m) EXPECT_TRUE(t.team1[m].empty()) << m;
  EXPECT_EQ(t.lastminute, 91);
}

TEST(HalfTimeline, LastMinuteFollowsEntriesPushedTo56OrLater) {
  int moved = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    TimelineInputs in = quietHalf();
    in.goals1 = 40 + static_cast<int>(seed % 30);
    in.goals2 = 20;
    in.chances1 = in.goals1;
    in.chances2 = 20;
    Random rnd(seed);
    const HalfTimeline t = buildTimeline(in, rnd);
    int last = 0;
    for (int m = 56; m < kTimelineMinutes; ++m)
      if (!t.team1[m].empty() || !t.team2[m].empty()) last = m;
    EXPECT_EQ(t.lastminute, std::max(last, 46)) << seed;
    moved += last > 0;
  }
  EXPECT_GT(moved, 0);
}

}  // namespace
}  // namespace tovik::test
