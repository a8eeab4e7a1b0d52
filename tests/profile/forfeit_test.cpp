// The forfeit watch: a match still marked as under way anywhere but on the match-preparation
// screen (most often one left by closing the game) is booked as a loss by forfeit, by its kind.
#include <gtest/gtest.h>

#include "competitions/elite/elite_file.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/global_keys.h"
#include "game/screens.h"
#include "match/booking_fixture.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"

namespace tovik::test {
namespace {

namespace key = profile_key;

// What a run left behind: the mark of the match under way, a held team talk and the club's counts.
StoredCareer leftMatch(int playing, std::int64_t level, std::int64_t stage = 3, bool withTourney = true,
                       std::optional<ValueMap> season = std::nullopt) {
  StoredCareer c;
  // The manager level has to stay the first entry, because the parameterised test reads it back as
  // club[0]. The 20 losses are the starting count that the checks below compare with.
  c.club = {{key::managerlevel, Value(level)}, {key::cupstage, Value(stage)}, {key::cuplevel, 3},
            {key::won, 6},                     {key::lost, 20},               {key::funds, 1234567}};
  // The draws, goals and upkeep are there to be left alone: the test checks that a forfeit does
  // not change them. The value of "playing" tells the kind of match: 2 for the cup, 3 for the
  // season, 4 for a friendly.
  c.settings = {{kProfileSection, "playing", playing}, {kProfileSection, "talk", 1},
                {kProfileSection, "draws", 2},         {kProfileSection, "gf", 9},
                {kProfileSection, "upkeep", 1},        {kProfileSection, "gdpr", 1}};
  // Stages 1 and 2 have been won, so the forfeited match is the one of stage 3. Without this the
  // career has no tournament file at all.
  if (withTourney) c.tourney = stageResults({{1, "2 - 0"}, {2, "1 - 0"}});
  c.season = std::move(season);
  return c;
}

// Runs to the first check of the start (30 frames after the profile, on the start-up screens).
void runFirstCheck(TestWorld& tw) {
  // The timer gives the frames left until the check. Stopping one frame short shows that nothing
  // is booked early, and the last frame then runs the check itself. A failed ASSERT leaves only
  // this helper, not the test that called it.
  const int due = club(tw).timer(PlayerData::kCheckForfeit);
  ASSERT_GT(due, 0);
  tw.run(due - 1);
  ASSERT_EQ(club(tw).lost, 20) << "no forfeit before the first check";
  tw.run(1);
}

// One stored career and what must be left of it after the check. An empty optional means that the
// file must not exist, so a forfeit may not create it. The text in what also becomes the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct ForfeitCase {
  const char* what;
  StoredCareer before;
  std::int64_t cupstage;                  // after
  std::optional<ValueMap> tourney, season;  // after
  Shown toast;
};

class Forfeit : public ::testing::TestWithParam<ForfeitCase> {};

TEST_P(Forfeit, AMatchLeftUnfinishedIsBookedAsALossAtTheNextStart) {
  const ForfeitCase& c = GetParam();
  TestWorld tw(careerWith(c.before));
  tw.run(1);
  // The talk must be held at first, or finding it at 0 later would prove nothing.
  ASSERT_EQ(tw.globals().num(global::talk), 1);
  // A copy, not a reference, so events sent later do not change what is compared at the end.
  const auto eventsBefore = tw.host().fileAnalytics()->sent();
  runFirstCheck(tw);

  // Only the loss (and the knock-out): no funds, wins, draws, goals, upkeep, career level or
  // analytics.
  PlayerData& pd = club(tw);
  const std::int64_t level = c.before.club[0].second.integer();
  // Funds and wins stay at 1234567 and 6, and the losses go from 20 to 21. The line after it asks
  // the same of the file, so the loss must be saved at once and not just held in memory.
  EXPECT_EQ(careerOf(pd), (Career{1234567, 6, 21, c.cupstage, level}));
  EXPECT_EQ(careerIn(storedClub(tw)), careerOf(pd));
  EXPECT_EQ(storedFile(tw, kTourneyFile), c.tourney);
  EXPECT_EQ(storedFile(tw, kEliteFile), c.season);
  EXPECT_EQ(shownToast(tw), std::optional<Shown>(c.toast));
  // The mark is put back to 1, a value that books nothing, and this is what keeps later checks
  // from booking the same match again.
  EXPECT_EQ(storedSetting(tw, "playing"), 1);
  EXPECT_EQ(tw.globals().num(global::talk), 0);
  EXPECT_EQ(storedSetting(tw, "draws"), 2);
  EXPECT_EQ(storedSetting(tw, "gf"), 9);
  EXPECT_EQ(storedSetting(tw, "upkeep"), 1);
  EXPECT_EQ(tw.host().fileAnalytics()->sent(), eventsBefore);

  // The mark is gone: the next checks book nothing.
  tw.run(200);
  EXPECT_EQ(club(tw).lost, 21);
  EXPECT_EQ(storedClub(tw)[key::lost].integer(), 21);
}

// Each kind of match has its own toast, and the cup has a second one for when the club is also
// knocked out.
const Shown kCupForfeit = toastOf("You forfeited the match!", "What a waste!");
const Shown kCupKnockOut = toastOf("Jeez. Forfeited the match....", "Kicked out of the tournament too...");
const Shown kSeasonForfeit = toastOf("You forfeited the match!", "What a waste of points!");
const Shown kFriendlyForfeit = toastOf("You forfeited the friendly.", "What an unfriendly thing!");

// At levels 0 and 1 a cup forfeit keeps the stage and enters "0-3" for stage 3. From level 2 on it
// sends the club back to stage 1 with no results. A season forfeit raises that season's losses
// from 3 to 4 and leaves the cup alone, and a friendly touches neither file.
INSTANTIATE_TEST_SUITE_P(
    Profile, Forfeit,
    ::testing::Values(
        ForfeitCase{"cup_at_level_0_keeps_the_stage", leftMatch(2, 0), 3,
                    stageResults({{1, "2 - 0"}, {2, "1 - 0"}, {3, "0-3"}}), std::nullopt, kCupForfeit},
        ForfeitCase{"cup_at_level_1_keeps_the_stage", leftMatch(2, 1), 3,
                    stageResults({{1, "2 - 0"}, {2, "1 - 0"}, {3, "0-3"}}), std::nullopt, kCupForfeit},
        ForfeitCase{"cup_at_level_2_knocks_out", leftMatch(2, 2), 1, stageResults(), std::nullopt, kCupKnockOut},
        ForfeitCase{"cup_without_its_file", leftMatch(2, 1, 3, false), 3, std::nullopt, std::nullopt, kCupForfeit},
        ForfeitCase{"cup_without_its_file_at_level_2_starts_a_new_one", leftMatch(2, 4, 3, false), 1, stageResults(),
                    std::nullopt, kCupKnockOut},
        ForfeitCase{"season_match_counts_in_the_season", leftMatch(3, 5, 3, true, seasonCounts(1, 2, 3)), 3,
                    stageResults({{1, "2 - 0"}, {2, "1 - 0"}}), seasonCounts(1, 2, 4), kSeasonForfeit},
        ForfeitCase{"season_match_without_its_file", leftMatch(3, 5, 3, false), 3, std::nullopt, std::nullopt,
                    kSeasonForfeit},
        ForfeitCase{"friendly", leftMatch(4, 2, 3, true, seasonCounts(1, 2, 3)), 3,
                    stageResults({{1, "2 - 0"}, {2, "1 - 0"}}), seasonCounts(1, 2, 3), kFriendlyForfeit}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ForfeitTest, AMatchUnderWayOnTheMatchScreenIsNeverForfeited) {
  TestWorld tw(careerWith(leftMatch(2, 2)));
  tw.run(1);
  tw.world().gotoScreen(screen::Room4_team_matchprep);
  // Long enough for many checks to fall due, none of which may book a match while this screen is
  // showing.
  tw.run(1200);
  EXPECT_EQ(club(tw).lost, 20);
  EXPECT_EQ(club(tw).cupstage, 3);
  EXPECT_EQ(storedSetting(tw, "playing"), 2);
  EXPECT_EQ(storedFile(tw, kTourneyFile), stageResults({{1, "2 - 0"}, {2, "1 - 0"}}));
  EXPECT_EQ(tw.count("toast"), 0);
  // Leaving the screen with the mark still set books it at the next check.
  tw.world().gotoScreen(screen::Room2_mainmenu);
  // The check goes on repeating while the match screen is shown, so one falls within these frames.
  // At level 2 it also knocks the club out, which takes the stage from 3 to 1.
  tw.run(61);
  EXPECT_EQ(club(tw).lost, 21);
  EXPECT_EQ(club(tw).cupstage, 1);
}

TEST(ForfeitTest, NoMatchMarkedBooksNothing) {
  // Values on both sides of the three match marks, each in a world of its own.
  for (int playing : {1, 0, 5}) {
    SCOPED_TRACE(playing);
    TestWorld tw(careerWith(leftMatch(playing, 2)));
    tw.run(200);
    EXPECT_EQ(club(tw).lost, 20);
    EXPECT_EQ(club(tw).cupstage, 3);
    EXPECT_EQ(tw.count("toast"), 0);
  }
}

TEST(ForfeitTest, ASeasonForfeitStaysBookedThroughTheNextFullSaveAndRestart) {
  TestWorld tw(careerWith(leftMatch(3, 5, 1, false, seasonCounts(0, 0, 3))));
  runFirstCheck(tw);
  ASSERT_EQ(club(tw).lost, 21);
  // A full save writes the whole club, so it would undo the forfeit if the profile in memory still
  // held the old count.
  club(tw).arm(PlayerData::kSaveProfile, 1);
  tw.run(2);
  EXPECT_EQ(club(tw).lost, 21);
  EXPECT_EQ(storedClub(tw)[key::lost].integer(), 21);
  tw.restart();
  // The mark was cleared and stored with the forfeit, so the checks after the restart find nothing
  // and the losses stay at 21.
  tw.run(100);
  EXPECT_EQ(club(tw).lost, 21);
  // The season began with 3 losses, and the forfeit adds exactly one.
  EXPECT_EQ((*storedFile(tw, kEliteFile))[elite_key::lost].integer(), 4);
}

TEST(ForfeitTest, AnUnreadableClubFileIsWrittenWholeFromTheProfile) {
  TestWorld tw(careerWith(leftMatch(4, 1)));
  tw.run(1);
  const auto slots = club(tw).pnumber;
  // Damaged, with no backup to fall back on.
  tw.storage().remove(std::string(PlayerData::kFile) + ".bak");
  {
    // The stream is a temporary that closes at the end of the statement, so the damaged text is on
    // disk before any frame runs.
    std::ofstream(tw.saveDir() / PlayerData::kFile) << "not a map";
  }
  // This brings the first check. It finds no readable club file to change, so the file has to be
  // made anew from memory. The funds and the slots show that more than the loss was written.
  tw.run(30);
  ValueMap stored = storedClub(tw);
  EXPECT_EQ(stored[key::lost].integer(), 21);
  EXPECT_EQ(stored[key::funds].integer(), 1234567);
  // Slots are numbered from 1 to kSlots, both included.
  for (int n = 1; n <= PlayerData::kSlots; ++n)
    EXPECT_EQ(stored[key::slot(n)].integer(), slots[static_cast<std::size_t>(n)]) << n;
}

}  // namespace
}  // namespace tovik::test
