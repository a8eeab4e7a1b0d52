// es.dat: how a stored season is read, and the writers that touch it only while it exists.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "competitions/elite/elite_division.h"
#include "competitions/elite/elite_file.h"
#include "platform/storage.h"
#include "platform/storage_test_dir.h"
#include "support/data_dir.h"

namespace tovik::test {
namespace {

// Checks es.dat without the game around it, through a Storage on a scratch directory that each
// test gets anew. Loading gives a season only when the file exists and brings odd values into
// range; adding a result or saving a season refuses to act without the file, and createEliteSeason
// is the one that makes it. The last test needs no file and checks how strong the opponents of
// each division are.
class EliteFileTest : public ::testing::Test {
protected:
  EliteFileTest() : st_(dir_.path(), dataDir()) {}
  // Must stay declared before st_: members are built in this order, and the storage takes its path
  // from the directory.
  storage_test::ScratchDir dir_;
  Storage st_;
};

// A file's content and the season that must come out of it.
struct Held {
  const char* name;
  ValueMap stored;
  std::int64_t lost, won, draw;
  int currentdiv;
  std::int64_t seasoncount;
};

TEST_F(EliteFileTest, AStoredSeasonIsReadByNumericValueAndHeldToWhatTheGameWrites) {
  // Files may hold texts or numbers, so both forms appear. Missing keys fall back too: the file
  // with only currentdiv 0 gives no results, season 1 and division 1, because 0 is held to the top
  // while a missing division is the entry division 5.
  const Held cases[] = {
      {"texts of a new file", {{"lost", "0"}, {"won", "0"}, {"draw", "0"}, {"currentdiv", "5"}, {"seasoncount", "1"}},
       0, 0, 0, 5, 1},
      {"numbers after a change", {{"lost", 3}, {"won", 4}, {"draw", 1}, {"currentdiv", 2}, {"seasoncount", 7}}, 3, 4, 1, 2, 7},
      {"a division above the top is the top", {{"currentdiv", 0}}, 0, 0, 0, 1, 1},
      {"a division below the entry is the entry", {{"currentdiv", "9"}}, 0, 0, 0, 5, 1},
      {"negative counts are none", {{"lost", -2}, {"won", "-1"}, {"seasoncount", -4}}, 0, 0, 0, 5, 1},
  };
  for (const Held& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(st_.saveMap(kEliteFile, c.stored));
    std::optional<EliteSeason> s = loadEliteSeason(st_);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->lost, c.lost);
    EXPECT_EQ(s->won, c.won);
    EXPECT_EQ(s->draw, c.draw);
    EXPECT_EQ(s->currentdiv, c.currentdiv);
    EXPECT_EQ(s->seasoncount, c.seasoncount);
  }
}

TEST_F(EliteFileTest, WithoutTheFileNothingIsReadOrWrittenOrCreated) {
  EXPECT_FALSE(loadEliteSeason(st_).has_value());
  EXPECT_FALSE(addSeasonResult(st_, SeasonResult::lost));
  // Saving a whole season is refused as well, so a season played without the file cannot bring it
  // into being.
  EXPECT_FALSE(saveEliteSeason(st_, EliteSeason{}));
  EXPECT_FALSE(st_.exists(kEliteFile));
}

TEST_F(EliteFileTest, AResultAddsOneToItsCountAndLeavesTheOtherKeys) {
  // A forfeited season match with 3 season losses stored: 4 afterwards, stored as a number.
  ASSERT_TRUE(st_.saveMap(kEliteFile, {{"lost", "3"}, {"won", "2"}, {"draw", "0"}, {"currentdiv", "4"}, {"seasoncount", "2"}}));
  ASSERT_TRUE(addSeasonResult(st_, SeasonResult::lost));
  ASSERT_TRUE(addSeasonResult(st_, SeasonResult::won));
  ASSERT_TRUE(addSeasonResult(st_, SeasonResult::draw));
  ValueMap m = *st_.loadMap(kEliteFile);
  // The changed counts come back as numbers: the text "3" becomes the number 4.
  EXPECT_EQ(m["lost"], Value(4));
  EXPECT_EQ(m["won"], Value(3));
  EXPECT_EQ(m["draw"], Value(1));
  // Keys that no result touches keep the form they had, here still texts.
  EXPECT_EQ(m["currentdiv"], Value("4"));
  EXPECT_EQ(m["seasoncount"], Value("2"));
}

TEST_F(EliteFileTest, ANewFileHoldsTheFirstSeasonAsTexts) {
  ASSERT_TRUE(createEliteSeason(st_));
  ValueMap m = *st_.loadMap(kEliteFile);
  EXPECT_EQ(m, (ValueMap{{"lost", "0"}, {"won", "0"}, {"draw", "0"}, {"currentdiv", "5"}, {"seasoncount", "1"}}));
}

// A division, the average of the club's squad and the base strength expected for them.
struct Strength {
  int div;
  double playeraverage;
  double base;
};

TEST(EliteDivisionTest, TheTopDivisionsGrowWithTheSquadAboveTheirMinimum) {
  // Divisions 5 to 3 have a fixed base whatever the squad: 200 still gives 95. Division 2 takes
  // 1.1 times the squad, at least 110: 120 gives 132. Division 1 takes 1.17 times, at least 117,
  // rounded to a whole number: 110 gives 128.7 and so 129, while 100.4 gives 117.468, just above
  // the minimum, and rounds to 117.
  const Strength cases[] = {
      {5, 200, 95}, {4, 10, 101}, {3, 150, 106},
      {2, 90, 110},   // 99 raised to the minimum
      {2, 120, 132},  // 132
      {1, 110, 129},  // 128.7 rounded
      {1, 90, 117},   // 105.3 raised to the minimum
      {1, 100.4, 117},
      {1, 105, 123},  // 122.85 rounded
  };
  for (const Strength& c : cases) {
    SCOPED_TRACE(testing::Message() << "division " << c.div << ", squad " << c.playeraverage);
    EXPECT_EQ(divisionStrength(c.div, c.playeraverage), c.base);
  }
}

}  // namespace
}  // namespace tovik::test
