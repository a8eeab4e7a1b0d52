// The parameters each holder works out for its room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "competitions/cuprooms_fixture.h"
#include "platform/numbers.h"

namespace tovik::test {
namespace {

// Opens each competition room in turn and compares the holder's fields with a table of expected
// values, then checks that the same fields reach the JSON dump. In each row the match reward is a
// quarter of the pot, and each stage is the one before plus the step.
TEST(TourneyParamsTest, EveryRoomsHolderHasItsPotStepStagesAndTexts) {
  struct Case {
    const char* room;
    int cuplevel;
    const char* cupname;
    std::int64_t pot;
    int matches;
    double step;
    std::vector<double> stages;  // smatch1.. ; the rest must be 0
    std::int64_t matchreward;
    const char* mrw;
    const char* bpr;
  };
  // For Room3_cup, 26000000 / 4 = 6500000, and the stages run from 7 in steps of 2 up to 17. The
  // texts show two decimals only when the millions are not whole: "6.50 MILLION" but "26 MILLION".
  const Case cases[] = {
      {"Room3_cup", 1, "COFFEE CUP", 26000000, 6, 2, {7, 9, 11, 13, 15, 17}, 6500000, "6.50 MILLION", "26 MILLION"},
      // 2.5 exactly: the half goes to the even 2.
      {"Room3_cup2", 2, "SUNDAY CUP", 50000000, 4, 2, {17, 19, 21, 23}, 12500000, "12.50 MILLION", "50 MILLION"},
      {"Room3_cup3", 3, "PELLO CUP", 60000000, 5, 3, {18, 21, 24, 27, 30}, 15000000, "15 MILLION", "60 MILLION"},
      {"Room3_cup4", 4, "FARMERS LEAGUE 2", 100000000, 4, 5, {25, 30, 35, 40}, 25000000, "25 MILLION", "100 MILLION"},
      {"Room3_cup5", 5, "FARMERS LEAGUE 1", 110000000, 5, 4, {34, 38, 42, 46, 50}, 27500000, "27.50 MILLION",
       "110 MILLION"},
      {"Room3_cup6", 6, "PREMIER CUP", 125000000, 4, 7, {37, 44, 51, 58}, 31250000, "31.25 MILLION", "125 MILLION"},
      {"Room3_cup7", 7, "MIRAN CUP", 200000000, 5, 6, {51, 57, 63, 69, 75}, 50000000, "50 MILLION", "200 MILLION"},
      {"Room3_cup8", 8, "CHAMPIONS CUP", 130000000, 4, 5, {65, 70, 75, 80}, 32500000, "32.50 MILLION", "130 MILLION"},
      {"Room3_cup9", 9, "WORLD CUP", 100000000, 5, 4, {70, 74, 78, 82, 86}, 25000000, "25 MILLION", "100 MILLION"},
      {"Room3_cup10", 10, "KORVAS CUP", 85000000, 5, 4, {78, 82, 86, 90, 94}, 21250000, "21.25 MILLION", "85 MILLION"},
      {"Room3_cup11", 11, "ELITE LEAGUES", 50000000, 2, 50, {55, 105}, 12500000, "12.50 MILLION", "50 MILLION"},
      // The friendly form: a step of 0.5 rounds to 0.
      {"Room3_cupselect", 0, "Friendly", 9000000, 2, 0, {0, 0}, 2250000, "2.25 MILLION", "9 MILLION"},
  };
  // One world serves all the rooms, so a value carried over from the room before would fail the
  // next row.
  TestWorld tw(cupWorld());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    openScreen(tw, c.room);
    const Tourney1& h = holder(tw);
    EXPECT_EQ(h.cuplevel, c.cuplevel);
    EXPECT_EQ(h.cupname, c.cupname);
    EXPECT_EQ(h.rewardfunds, c.pot);
    EXPECT_EQ(h.bigprize, c.pot);
    EXPECT_EQ(h.entryfee, 0);
    EXPECT_EQ(h.matches, c.matches);
    EXPECT_TRUE(approxEq(h.opponentplus, c.step)) << h.opponentplus;
    for (int n = 1; n <= 10; ++n) {
      // Stages count from 1 and the vector from 0. In Room3_cup4 stage 3 reads stages[2], 35,
      // while stage 5 lies past the four entries and must be 0.
      const double want = n <= static_cast<int>(c.stages.size()) ? c.stages[static_cast<std::size_t>(n - 1)] : 0;
      EXPECT_TRUE(approxEq(h.stageStrength(n), want)) << "smatch" << n << " " << h.stageStrength(n);
    }
    EXPECT_EQ(h.matchreward, c.matchreward);
    EXPECT_EQ(h.mrw, c.mrw);
    EXPECT_EQ(h.bpr, c.bpr);
    EXPECT_EQ(tw.globals().text("backroom"), c.room);
  }
}

TEST(TourneyParamsTest, TheDumpCarriesTheHoldersFields) {
  TestWorld tw(cupWorld());
  openScreen(tw, "Room3_cup4");
  nlohmann::json out;
  holder(tw).dumpFields(out);
  EXPECT_EQ(out["cupname"], "FARMERS LEAGUE 2");
  EXPECT_EQ(out["smatch3"], 35);
  // An unused stage is still written out: a missing key would read as null here, which does not
  // equal 0.
  EXPECT_EQ(out["smatch5"], 0);
  EXPECT_EQ(out["mrw"], "25 MILLION");
}

}  // namespace
}  // namespace tovik::test
