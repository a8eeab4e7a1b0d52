// tourney.dat: the stage results of the competition entered, as the other areas write them and
// the tiles read them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/cuprooms_fixture.h"

namespace tovik::test {
namespace {

// Writes stage results to tourney.dat and reads them back, first with no file, then after a reset
// has created it with ten "0" entries. A result recorded before that first reset is dropped, so
// the order of calls matters.
TEST(TourneyFileTest, ResultsGoUnderTheCurrentStageAndAResetClearsThemAll) {
  TestWorld tw(cupWorld(1, 1, 3));
  recordStageResult(tw.world(), "2 - 1");
  EXPECT_FALSE(tw.fileExists("tourney.dat"));  // no file: nothing is written
  resetStageResults(tw.world());
  EXPECT_EQ(storedResults(tw), std::vector<std::string>(10, "0"));
  struct Step {
    int stage;
    const char* result;
  };
  // Stage 4 is recorded twice and the later text replaces "0-3". Stages count from 1, so stages 3
  // and 4 land at indexes 2 and 3.
  for (const Step& s : {Step{3, "2 - 1"}, Step{4, "0-3"}, Step{4, "lost on penalties"}}) {
    club(tw).cupstage = s.stage;
    recordStageResult(tw.world(), s.result);
  }
  std::vector<std::string> want(10, "0");
  want[2] = "2 - 1";
  want[3] = "lost on penalties";
  EXPECT_EQ(storedResults(tw), want);
  resetStageResults(tw.world());
  EXPECT_EQ(storedResults(tw), std::vector<std::string>(10, "0"));
}

TEST(TourneyFileTest, ADamagedOrMissingFileReadsAsYetToPlayAndTheCupStillLaunches) {
  struct Case {
    const char* name;
    const char* bytes;  // nullptr: no file
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"damaged", "TVKM garbage \x01\x02"}, Case{"empty", ""}}) {
    SCOPED_TRACE(c.name);
    TestWorldOptions o = cupWorld(1, 1, 2);
    // The empty case has a non-null pointer and so does add a file, of zero bytes; only nullptr
    // leaves it out.
    if (c.bytes) o.files.push_back({"tourney.dat", c.bytes});
    TestWorld tw(o);
    openScreen(tw, "Room3_cup");
    // Stops here on a wrong count, since the loop below dereferences all six tiles.
    ASSERT_EQ(tw.count("match1"), 6);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(tile(tw, n)->displayscore, "yet to play") << n;
    tw.run(1);
    EXPECT_TRUE(tw.drewText("yet to play"));
    tapTile(tw, 2);
    EXPECT_EQ(tw.currentScreen(), "Room4_team_matchprep");
  }
}

}  // namespace
}  // namespace tovik::test
