// What the end of a match books: the career counters, the stadium's boost, the cup's stage result
// and progress or the knock-out, the season's counts, the career level with its notifications and
// reward players, the funds and the running-match mark; in regular time and after a shoot-out.
#include <gtest/gtest.h>

#include "competitions/elite/elite_file.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "booking_fixture.h"
#include "game/global_keys.h"
#include "match/match_sim.h"
#include "match/result_booking.h"
#include "match/scoreboard.h"
#include "platform/log.h"
#include "platform/world.h"
#include "profile/profile_keys.h"
#include "runsim_fixture.h"

namespace tovik::test {
namespace {

namespace key = profile_key;

// Books the end of a match from a chosen stored career and score, then compares the profile, the
// stored files, the globals, the toast, the log and the analytics. career builds the state before,
// bookAt opens the match and calls bookMatchResult with a hand-filled MatchSim, and the tables
// give the state after. A level cup match is booked as a draw first; the Shootout tests then call
// bookShootoutResult on top of it. The last test lets the controller play the match instead.
constexpr std::int64_t kFunds = 10000000;
// The three amounts differ, so a total tells what was paid: a won cup match gives 10400000, a won
// final 13400000, and a draw or a loss leaves 10000000.
constexpr std::int64_t kReward = 400000;
constexpr std::int64_t kPrize = 3000000;

// The counters stored before every booking here.
const StoredSettings kCounters = {{kProfileSection, "playing", 2}, {kProfileSection, "draws", 3},
                                  {kProfileSection, "gf", 20},     {kProfileSection, "ga", 10},
                                  {kProfileSection, "upkeep", 0}};

// Wins start at 5 and losses at 4, so each expected count in the tables reads as one step from
// there. Without withTourney or a season no such file exists, which some tests need.
StoredCareer career(std::int64_t level, std::int64_t stage, bool withTourney = true,
                    std::optional<ValueMap> season = std::nullopt, StoredSettings extra = {}) {
  StoredCareer c;
  c.club = {{key::managerlevel, Value(level)}, {key::cupstage, Value(stage)}, {key::cuplevel, 3},
            {key::won, 5},                     {key::lost, 4},                {key::morale, 80},
            {key::fitness, 70}};
  c.settings = kCounters;
  // Extra entries go after kCounters because they may repeat one of its keys. The boost cases
  // store their own upkeep this way and rely on the later value taking effect.
  c.settings.insert(c.settings.end(), extra.begin(), extra.end());
  // Stage 1 already won, so that a write to the wrong stage shows.
  if (withTourney) c.tourney = stageResults({{1, "2 - 0"}});
  c.season = std::move(season);
  return c;
}

// The match-preparation screen with the match set up, then the second half's end with this score.
void bookAt(TestWorld& tw, const MatchSetup& setup, std::int64_t own, std::int64_t theirs) {
  // Opening the match comes first: creating the controller resets the score and the red cards, so
  // values set earlier would be lost.
  openMatch(tw, setup);
  // Drops what opening the match reported, so that the counts afterwards belong to the booking
  // alone.
  tw.host().fileAnalytics()->clear();
  tw.world().log().clear();
  // The cup's stage result is expected in exactly this form, for example "2 - 1", with the own
  // goals first. The counters are expected to follow the goals given in sim below, so the two must
  // agree.
  tw.globals().set(global::score, std::to_string(own) + " - " + std::to_string(theirs));
  // Set so that the booking's reset to 0 can be seen.
  tw.globals().set(global::redcard1, 1);
  MatchSim sim;
  sim.team1goals = own;
  sim.team2goals = theirs;
  bookMatchResult(tw.world(), sim);
  tw.run(1);
}

// A cup match is the one with friendly 0. The big prize is set for a final alone, so a plain cup
// win that paid it would still show in the funds if the amount were ever filled in here.
MatchSetup cupMatch(bool final = false) {
  MatchSetup s;
  s.friendly = 0;
  s.final = final ? 1 : 0;
  s.matchreward = kReward;
  s.bigprize = final ? kPrize : 0;
  return s;
}

// Type 1 is a friendly and 2 a season match; the event names expected in the tables follow from
// it.
MatchSetup otherMatch(int type) {
  MatchSetup s;
  s.friendly = type;
  s.matchreward = kReward;
  return s;
}

// True for exactly one report of the event; a second one makes it false just as none does.
bool sent(TestWorld& tw, const std::string& id) {
  const auto& events = tw.host().fileAnalytics()->sent();
  return std::count(events.begin(), events.end(), id) == 1;
}

// "no file" tells a missing cup file apart from a stage without a result, which reads "0".
std::string stage(TestWorld& tw, int n) {
  auto m = storedFile(tw, kTourneyFile);
  return m ? (*m)[std::to_string(n)].text() : "no file";
}

// ----------------------------------------------------------------- regular time

struct BookingCase {
  const char* what;
  StoredCareer before;
  MatchSetup setup;
  std::int64_t own, theirs;
  // After:
  std::int64_t funds, won, lost, draws, cupstage, level;
  std::vector<std::pair<int, const char*>> stages;  // stage results of tourney.dat ({} : untouched)
  // 2 marks a level cup match that still waits for its shoot-out, 1 a match that is settled. The
  // stored value before is 2, so an expected 1 proves that it was written.
  double playing;
  std::optional<Shown> toast;
  const char* event;
  bool winner;
  double cupTask;  // settings "tutorial5" (-1: not written)
};

// gtest lists these cases under Match/Booking, while the plain tests of the same name run under
// Booking; a filter has to name both.
class Booking : public ::testing::TestWithParam<BookingCase> {};

TEST_P(Booking, BooksTheResultIntoTheCareerAndItsFiles) {
  const BookingCase& c = GetParam();
  TestWorld tw(careerWith(c.before));
  bookAt(tw, c.setup, c.own, c.theirs);
  PlayerData& pd = club(tw);
  const ValueMap stored = storedClub(tw);

  // The order is funds, wins, losses, cup stage and career level. Draws are kept apart from these
  // and are checked on their own below.
  EXPECT_EQ(careerOf(pd), (Career{c.funds, c.won, c.lost, c.cupstage, c.level}));
  // The save file holds what the profile holds, without a full save.
  EXPECT_EQ(careerIn(stored), careerOf(pd));
  EXPECT_EQ(pd.draws, c.draws);
  EXPECT_EQ(storedSetting(tw, "draws"), static_cast<double>(c.draws));
  EXPECT_EQ(storedSetting(tw, "gf"), 20.0 + static_cast<double>(c.own));
  EXPECT_EQ(storedSetting(tw, "ga"), 10.0 + static_cast<double>(c.theirs));
  EXPECT_EQ(pd.gf, 20 + c.own);
  EXPECT_EQ(pd.ga, 10 + c.theirs);
  EXPECT_EQ(storedSetting(tw, "upkeep"), 1);
  EXPECT_EQ(storedSetting(tw, "playing"), c.playing);
  EXPECT_EQ(storedSetting(tw, "tutorial5"), c.cupTask);

  // With no stages listed the file must still hold the one result stored before. Otherwise the
  // expected file starts from an unplayed cup and gets the listed results, so stage 1 has to be
  // named again whenever it should survive.
  const ValueMap expected = c.stages.empty() ? stageResults({{1, "2 - 0"}}) : [&] {
    ValueMap m = stageResults();
    for (const auto& [n, r] : c.stages) m[std::to_string(n)] = r;
    return m;
  }();
  EXPECT_EQ(storedFile(tw, kTourneyFile), std::optional<ValueMap>(expected));

  EXPECT_EQ(shownToast(tw), c.toast);
  EXPECT_TRUE(sent(tw, c.event)) << c.event;
  // Together with the check above, the expected event is the only one sent.
  EXPECT_EQ(tw.host().fileAnalytics()->sent().size(), 1u);
  EXPECT_EQ(tw.globals().num(global::winner), c.winner ? 1 : 0);
  // The mark is cleared after a final as well, so it cannot carry over into the next match.
  EXPECT_EQ(tw.globals().num(global::final), 0);
  EXPECT_EQ(tw.globals().num(global::redcard1), 0);
  EXPECT_EQ(tw.globals().num(global::redcard2), 0);
  EXPECT_EQ(logCount(tw, "GF and GA " + std::to_string(pd.gf) + " " + std::to_string(pd.ga)), 1);
}

const Shown kKnockedOut = toastOf("Ayyy. Kicked out of the tournament!", "Dust off... try again!", "lost");
const Shown kFirstWin = toastOf("Congrats on the 1st W!", "You made the board happy!");
const Shown kCupWon = toastOf("Congrats on winning the tournament!", "The board is overjoyed!");

// A loss depends on the level: at level 1 stage 2 stays and keeps "0 - 1", while at level 2 the
// stage drops from 3 to 1 and the results are wiped. A friendly lost at level 2 touches neither.
// Winning the final at level 3 moves the stage from 4 to 5 and the level from 3 to 4, and pays
// both reward and prize. The first win lifts level 0 to 1 in a friendly too.
INSTANTIATE_TEST_SUITE_P(
    Match, Booking,
    ::testing::Values(
        BookingCase{"a cup win moves to the next stage and pays the bonus",
                    career(1, 2), cupMatch(), 2, 1,
                    kFunds + kReward, 6, 4, 3, 3, 1, {{1, "2 - 0"}, {2, "2 - 1"}}, 1, std::nullopt,
                    "Played:Match:tournament", true, 1},
        BookingCase{"a cup loss at level 1 leaves the stage to be played again",
                    career(1, 2), cupMatch(), 0, 1,
                    kFunds, 5, 5, 3, 2, 1, {{1, "2 - 0"}, {2, "0 - 1"}}, 1, std::nullopt,
                    "Played:Match:tournament", false, 1},
        BookingCase{"a cup loss at level 2 knocks out",
                    career(2, 3), cupMatch(), 1, 3,
                    kFunds, 5, 5, 3, 1, 2, {{1, "0"}}, 1, kKnockedOut,
                    "Played:Match:tournament", false, 1},
        BookingCase{"a level cup match is a draw and waits for its shoot-out",
                    career(2, 2), cupMatch(), 1, 1,
                    kFunds, 5, 4, 4, 2, 2, {{1, "2 - 0"}, {2, "1 - 1"}}, 2, std::nullopt,
                    "Played:Match:tournament", false, 1},
        BookingCase{"a level cup final is a draw too",
                    career(3, 4), cupMatch(true), 0, 0,
                    kFunds, 5, 4, 4, 4, 3, {{1, "2 - 0"}, {4, "0 - 0"}}, 2, std::nullopt,
                    "Played:Match:tournament", false, 1},
        BookingCase{"a won final at level 3 raises the level and pays the prize",
                    career(3, 4), cupMatch(true), 3, 0,
                    kFunds + kReward + kPrize, 6, 4, 3, 5, 4, {{1, "2 - 0"}, {4, "3 - 0"}}, 1, kCupWon,
                    "Played:Match:tournament", true, 1},
        BookingCase{"the first win of a career, in a friendly",
                    career(0, 1), otherMatch(1), 2, 0,
                    kFunds + kReward, 6, 4, 3, 1, 1, {}, 1, kFirstWin, "Played:Match:friendly", true, -1},
        BookingCase{"a won friendly later in the career",
                    career(4, 1), otherMatch(1), 1, 0,
                    kFunds + kReward, 6, 4, 3, 1, 4, {}, 1, std::nullopt, "Played:Match:friendly", true, -1},
        BookingCase{"a level friendly",
                    career(1, 1), otherMatch(1), 2, 2,
                    kFunds, 5, 4, 4, 1, 1, {}, 1, std::nullopt, "Played:Match:friendly", false, -1},
        BookingCase{"a lost friendly at level 2 knocks nothing out",
                    career(2, 3), otherMatch(1), 0, 2,
                    kFunds, 5, 5, 3, 3, 2, {}, 1, std::nullopt, "Played:Match:friendly", false, -1},
        BookingCase{"a won season match",
                    career(5, 1, true, seasonCounts(2, 1, 1)), otherMatch(2), 2, 1,
                    kFunds + kReward, 6, 4, 3, 1, 5, {}, 1, std::nullopt, "Played:Match:seasons", true, -1}),
    [](const auto& info) {
      // gtest accepts only letters, digits and underscores in these names, and they must be
      // unique, so two texts may not differ in punctuation alone. The cast to unsigned char
      // matters because isalnum is undefined for negative values.
      std::string n = info.param.what;
      std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return n;
    });

// The booking both writes the score and raises the stage. In the wrong order "3 - 0" would land
// under stage 5, so stage 5 is checked to be still "0".
TEST(Booking, AWonFinalIsWrittenUnderTheStagePlayedBeforeTheStageMovesOn) {
  TestWorld tw(careerWith(career(3, 4)));
  bookAt(tw, cupMatch(true), 3, 0);
  EXPECT_EQ(stage(tw, 4), "3 - 0");
  EXPECT_EQ(stage(tw, 5), "0");
  EXPECT_EQ(tw.globals().num(global::playerreward), 204);
  EXPECT_EQ(logCount(tw, "playerreward: 204"), 1);
}

// The reward players come with the won finals that reach the levels 4, 8 and 11, and only those.
struct RewardCase {
  std::int64_t levelBefore;
  std::string playerreward;  // the global after
};
class BookingReward : public ::testing::TestWithParam<RewardCase> {};

// What counts is the level reached, not the one before: 3 becomes 4 and brings 204, 7 becomes 8
// and brings 205, 10 becomes 11 and brings 206. Reaching 5 or 2 leaves the global at 0.
TEST_P(BookingReward, AWonFinalBringsTheRewardPlayerOfTheLevelItReaches) {
  TestWorld tw(careerWith(career(GetParam().levelBefore, 4)));
  bookAt(tw, cupMatch(true), 2, 1);
  EXPECT_EQ(club(tw).managerlevel, GetParam().levelBefore + 1);
  EXPECT_EQ(tw.globals().text(global::playerreward), GetParam().playerreward);
}

INSTANTIATE_TEST_SUITE_P(Match, BookingReward,
                         ::testing::Values(RewardCase{3, "204"}, RewardCase{7, "205"}, RewardCase{10, "206"},
                                           RewardCase{4, "0"}, RewardCase{1, "0"}));

// Two rises meet here: the first win takes level 0 to 1 and the cup takes it on to 2. Each has its
// own toast, but a single one may remain on screen, and it must be the cup's.
TEST(Booking, AFirstWinInACupFinalTellsTheCupWinLast) {
  TestWorld tw(careerWith(career(0, 3)));
  bookAt(tw, cupMatch(true), 1, 0);
  EXPECT_EQ(club(tw).managerlevel, 2);
  EXPECT_EQ(storedClub(tw)[key::managerlevel].integer(), 2);
  EXPECT_EQ(shownToast(tw), std::optional<Shown>(kCupWon));
  EXPECT_EQ(tw.count("toast"), 1);
}

// es.dat counts the season's results while it exists; without it nothing is made.
struct SeasonCase {
  const char* what;
  std::int64_t own, theirs;
  bool withFile;
  // Empty when no season file may exist afterwards.
  std::optional<ValueMap> after;
};
class BookingSeason : public ::testing::TestWithParam<SeasonCase> {};

// The counts are in the order won, drawn, lost: from 2, 1, 1 a win gives 3, 1, 1, a draw 2, 2, 1
// and a loss 2, 1, 2. The career has no cup file here, and a season match must not create one.
TEST_P(BookingSeason, ASeasonMatchCountsInTheSeasonFileWhenItExists) {
  const SeasonCase& c = GetParam();
  TestWorld tw(careerWith(career(5, 1, false, c.withFile ? std::optional(seasonCounts(2, 1, 1)) : std::nullopt)));
  bookAt(tw, otherMatch(2), c.own, c.theirs);
  EXPECT_EQ(storedFile(tw, kEliteFile), c.after);
  EXPECT_FALSE(tw.fileExists(kTourneyFile));
  // A level season match is settled at once: it gets 1 like the others, never the 2 of a cup match
  // awaiting penalties.
  EXPECT_EQ(storedSetting(tw, "playing"), 1);
}

INSTANTIATE_TEST_SUITE_P(Match, BookingSeason,
                         ::testing::Values(SeasonCase{"won", 3, 1, true, seasonCounts(3, 1, 1)},
                                           SeasonCase{"draw", 1, 1, true, seasonCounts(2, 2, 1)},
                                           SeasonCase{"lost", 0, 1, true, seasonCounts(2, 1, 2)},
                                           SeasonCase{"without_the_file", 2, 0, false, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.what); });

// The missing file skips one step and nothing else: the stage still moves from 2 to 3 and the
// match is marked as settled.
TEST(Booking, ACupMatchWithoutItsFileBooksEverythingButTheStageResult) {
  TestWorld tw(careerWith(career(1, 2, false)));
  bookAt(tw, cupMatch(), 2, 1);
  EXPECT_FALSE(tw.fileExists(kTourneyFile));
  EXPECT_EQ(club(tw).cupstage, 3);
  EXPECT_EQ(storedSetting(tw, "playing"), 1);
}

// The boost for the next match from the new upkeep count n and the stadium level L.
struct BoostCase {
  // At levels 1 to 3 the table fits 3 * level * (1 - n / 4), with 0 as the floor: n = 1 at level 2
  // gives 6 * 0.75 = 4.5, and n = 7 at level 3 would be negative and gives 0. Level 0 starts from
  // 1 and is rounded to a whole number, so 0.75 becomes 1 and 0.5 becomes 0.
  int n, level;
  double boost;
};
class BookingBoost : public ::testing::TestWithParam<BoostCase> {};

TEST_P(BookingBoost, TheStadiumBoostFollowsTheUpkeepCountAndTheLevel) {
  const BoostCase& c = GetParam();
  // The booking counts the upkeep up before it works out the boost, so the store gets one less
  // than the n of the case.
  TestWorld tw(careerWith(career(1, 1, true, std::nullopt,
                                 {{kProfileSection, "upkeep", c.n - 1}, {kProfileSection, "degrond", c.level}})));
  bookAt(tw, otherMatch(1), 1, 0);
  EXPECT_EQ(storedSetting(tw, "upkeep"), c.n);
  EXPECT_NEAR(tw.globals().num(global::stadiumboost), c.boost, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Match, BookingBoost,
    ::testing::Values(BoostCase{1, 0, 1}, BoostCase{1, 1, 2.25}, BoostCase{1, 2, 4.5}, BoostCase{1, 3, 6.75},
                      // an exact half goes to the even neighbour
                      BoostCase{2, 0, 0}, BoostCase{2, 1, 1.5}, BoostCase{2, 2, 3}, BoostCase{2, 3, 4.5},
                      BoostCase{3, 0, 0}, BoostCase{3, 1, 0.75}, BoostCase{3, 2, 1.5}, BoostCase{3, 3, 2.25},
                      // where the stadium card floors at 1, the booking leaves none
                      BoostCase{4, 0, 0}, BoostCase{4, 1, 0}, BoostCase{4, 2, 0}, BoostCase{4, 3, 0},
                      BoostCase{7, 3, 0}));

// ----------------------------------------------------------------- the shoot-out

struct ShootoutCase {
  const char* what;
  std::int64_t level;
  int score1, score2;
  std::int64_t funds, cupstage, levelAfter;
  // Shoot-outs won and lost; they start at 1 and 2.
  double wnp, lnp;
  std::vector<std::pair<int, const char*>> stages;
  std::optional<Shown> toast;
  const char* event;
  const char* line;
};
class Shootout : public ::testing::TestWithParam<ShootoutCase> {};

// The regular time of a level cup match at stage 2, then its shoot-out.
TEST_P(Shootout, TheShootOutDecidesTheLevelCupMatch) {
  // Both bookings run one after the other, as in a real level cup match. The career numbers
  // therefore show the sum of the two: the draw from regular time, and the stage, level and reward
  // from the penalties.
  const ShootoutCase& c = GetParam();
  TestWorld tw(careerWith(career(c.level, 2, true, std::nullopt, {{kProfileSection, "wnp", 1}, {kProfileSection, "lnp", 2}})));
  bookAt(tw, cupMatch(), 1, 1);
  // The shoot-out needs a match left open by the regular time; if that failed, the checks below
  // would say nothing about penalties.
  ASSERT_EQ(storedSetting(tw, "playing"), 2);
  ASSERT_EQ(stage(tw, 2), "1 - 1");
  // Removes the "Played" event of the regular time, so the list must hold the penalty event alone.
  tw.host().fileAnalytics()->clear();
  tw.globals().set(global::final, 0);
  // The result line is written on the board, so one has to exist; bookAt does not create it.
  tw.world().create("scoreboard");
  bookShootoutResult(tw.world(), c.score1, c.score2);
  tw.run(1);

  PlayerData& pd = club(tw);
  // A shoot-out decides a match counted as a draw: neither won nor lost is counted.
  EXPECT_EQ(careerOf(pd), (Career{c.funds, 5, 4, c.cupstage, c.levelAfter}));
  EXPECT_EQ(careerIn(storedClub(tw)), careerOf(pd));
  EXPECT_EQ(pd.draws, 4);
  EXPECT_EQ(pd.wnp, c.wnp);
  EXPECT_EQ(pd.lnp, c.lnp);
  EXPECT_EQ(storedSetting(tw, "wnp"), c.wnp);
  EXPECT_EQ(storedSetting(tw, "lnp"), c.lnp);
  ValueMap want = stageResults();
  for (const auto& [n, r] : c.stages) want[std::to_string(n)] = r;
  EXPECT_EQ(storedFile(tw, kTourneyFile), std::optional<ValueMap>(want));
  EXPECT_EQ(storedSetting(tw, "playing"), 1);
  EXPECT_EQ(storedSetting(tw, "draws"), 4) << "counted once, in regular time";
  // Still 1: the upkeep is counted once a match and not again for the penalties.
  EXPECT_EQ(storedSetting(tw, "upkeep"), 1);
  EXPECT_EQ(shownToast(tw), c.toast);
  EXPECT_EQ(tw.host().fileAnalytics()->sent(), std::vector<std::string>{c.event});
  EXPECT_EQ(tw.first<Scoreboard>()->line, c.line);
  EXPECT_EQ(tw.globals().num(global::final), 0);
}

// A win moves the stage from 2 to 3 and pays the reward; at level 0 it is also the first win and
// lifts the level to 1, with a toast. A loss at level 0 keeps stage 2 with its result, while at
// level 2 it drops the stage to 1 and wipes the cup.
INSTANTIATE_TEST_SUITE_P(
    Match, Shootout,
    ::testing::Values(
        ShootoutCase{"won_at_level_0", 0, 5, 4, kFunds + kReward, 3, 1, 2, 2, {{1, "2 - 0"}, {2, "won on penalties"}},
                     toastOf("Congrats on going through!", "You made the board happy!"), "Match:penaltys:won",
                     "YOU WON ON PENALTIES!"},
        ShootoutCase{"won_at_level_2", 2, 4, 3, kFunds + kReward, 3, 2, 2, 2, {{1, "2 - 0"}, {2, "won on penalties"}},
                     std::nullopt, "Match:penaltys:won", "YOU WON ON PENALTIES!"},
        ShootoutCase{"lost_at_level_0", 0, 3, 4, kFunds, 2, 0, 1, 3, {{1, "2 - 0"}, {2, "lost on penalties"}},
                     std::nullopt, "Match:penaltys:lost", "YOU LOST ON PENALTIES!"},
        ShootoutCase{"lost_at_level_2", 2, 2, 4, kFunds, 1, 2, 1, 3, {},
                     toastOf("Eliminated on pens... Thats rough!", "But .... Try again!", "lost"),
                     "Match:penaltys:lost", "YOU LOST ON PENALTIES!"}),
    [](const auto& info) { return std::string(info.param.what); });

// The final level after regular time has paid nothing yet. The shoot-out brings all that a final
// won in regular time does: reward and prize, stage 5, level 4 and the reward player.
TEST(Shootout, AWonFinalOnPenaltiesIsAWonCup) {
  TestWorld tw(careerWith(career(3, 4)));
  bookAt(tw, cupMatch(true), 2, 2);
  ASSERT_EQ(tw.globals().num(global::final), 0);
  // The board writes its own copy of the final back once the playback has ended.
  tw.globals().set(global::final, 1);
  tw.world().log().clear();
  bookShootoutResult(tw.world(), 5, 3);
  tw.run(1);
  EXPECT_EQ(club(tw).managerlevel, 4);
  EXPECT_EQ(club(tw).funds, kFunds + kReward + kPrize);
  EXPECT_EQ(club(tw).cupstage, 5);
  EXPECT_EQ(stage(tw, 4), "won on penalties");
  EXPECT_EQ(tw.globals().text(global::playerreward), "204");
  EXPECT_EQ(tw.globals().num(global::winner), 1);
  EXPECT_EQ(tw.globals().num(global::final), 0);
  EXPECT_EQ(shownToast(tw), std::optional<Shown>(kCupWon));
  // These two lines are compared letter by letter, so a change to their wording in the booking has
  // to be made here as well.
  EXPECT_EQ(logCount(tw, "hierna komt finale check"), 1);
  EXPECT_EQ(logCount(tw, "herkend als finale"), 1);
}

// ----------------------------------------------------------------- the whole match

TEST(Booking, AMatchPlayedThroughBooksItsScoreAtTheSecondHalfsKickOff) {
  // No score is chosen here: the controller plays both halves, and the test takes the score it
  // finds. The booking is done once the controller is gone, before the second half has been played
  // back on its board.
  TestWorld tw(careerWith(career(1, 2)));
  openMatch(tw, cupMatch());
  playToKickOff(tw);
  ASSERT_TRUE(tw.runUntil(20000, [&] { return tw.count("runsim") == 0; }));
  const std::string score = tw.globals().text(global::score);
  // Compares the text before the first space with the text after the last one, so "10 - 1" gives
  // "10" and "1" and counts as decided.
  const bool level = score.substr(0, score.find(' ')) == score.substr(score.rfind(' ') + 1);
  EXPECT_EQ(stage(tw, 2), score);
  EXPECT_EQ(storedSetting(tw, "upkeep"), 1);
  EXPECT_EQ(storedSetting(tw, "playing"), level ? 2 : 1);
  EXPECT_EQ(storedSetting(tw, "tutorial5"), 1);
}

}  // namespace
}  // namespace tovik::test
