// The three friendly buttons of the cup-select screen.
#include <gtest/gtest.h>

#include <string>

#include "competitions/matchfriendly.h"
#include "match/opponent.h"
#include "platform/numbers.h"
#include "shell/nav_fixture.h"

namespace tovik::test {
namespace {

// Opens the cup-select screen with a fixed squad average and checks what each of the three
// friendly buttons does when tapped. The average has to be in place before openScreen, because the
// tests expect opponent strengths worked out from 63.4. kLaunches holds the expected strength and
// reward per button, and the first two tests loop over it.
class FriendlyTest : public ::testing::Test {
protected:
  FriendlyTest() : tw_(navWorld({{"managerlevel", "3"}, {"cuplevel", "3"}})) {
    club(tw_).playeraverage = 63.4;  // the squad's average as the screen opens
    openScreen(tw_, "Room3_cupselect");
  }
  // Looks the button up anew on each call, so a test can reopen the screen and still reach the
  // current one. The kind must be on the open screen.
  MatchFriendly& button(const std::string& kind) { return *dynamic_cast<MatchFriendly*>(tw_.first(kind)); }
  TestWorld tw_;
};

struct Launch {
  const char* kind;
  double strength;
  double reward;
};
// With the average at 63.4 the strengths are 63.4 itself, 63.4 + 7 = 70.4 and 63.4 - 7 = 56.4.
constexpr Launch kLaunches[] = {
    {"matchfriendly", 63.4, 1000000}, {"matchfriendly1", 70.4, 5000000}, {"matchfriendly2", 56.4, 2000000}};

TEST_F(FriendlyTest, OpponentFollowsTheSquadAverageAndEachButtonPaysItsOwnBonus) {
  for (const Launch& l : kLaunches) {
    SCOPED_TRACE(l.kind);
    openScreen(tw_, "Room3_cupselect");
    EXPECT_TRUE(approxEq(button(l.kind).opponentstrength, l.strength)) << button(l.kind).opponentstrength;
    // What an earlier match left behind.
    Globals& g = tw_.globals();
    // The one value here that the launch must leave alone: it is still 4 after the tap, while the
    // others are overwritten.
    g.set("cupstage", 4);
    g.set("bigprize", 26000000);
    g.set("final", 1);
    g.set("friendly", 0);
    for (const char* red : {"redcard1", "redcard2", "redcardname1", "redcardname2", "redcardname12nd", "redcardname22nd"})
      g.set(red, 1);
    ASSERT_TRUE(tw_.tapOn(l.kind));
    EXPECT_EQ(tw_.currentScreen(), "Room4_team_matchprep");
    EXPECT_EQ(tw_.count("transition2"), 1);
    const Opponent& o = *tw_.first<Opponent>();
    EXPECT_TRUE(approxEq(o.lineupavg, l.strength)) << o.lineupavg;
    EXPECT_EQ(o.morale, 90);
    EXPECT_EQ(o.fitness, 90);
    EXPECT_EQ(g.num("matchreward"), l.reward);
    EXPECT_EQ(g.num("bigprize"), 0);
    EXPECT_EQ(g.num("final"), 0);
    EXPECT_EQ(g.num("friendly"), 1);
    EXPECT_EQ(g.text("backroom"), "Room3_cupselect");
    EXPECT_EQ(g.num("cupstage"), 4);
    for (const char* red : {"redcard1", "redcard2", "redcardname1", "redcardname2", "redcardname12nd", "redcardname22nd"})
      EXPECT_EQ(g.num(red), 0) << red;
    tw_.run(60);
  }
}

TEST_F(FriendlyTest, TapWhileAPopupIsOpenOnlyTintsTheButton) {
  for (const Launch& l : kLaunches) {
    SCOPED_TRACE(l.kind);
    tw_.globals().set("popup", 1);
    // 7 is none of the three rewards, so a launch that slipped through would show.
    tw_.globals().set("matchreward", 7);
    ASSERT_TRUE(tw_.tapOn(l.kind));
    EXPECT_EQ(button(l.kind).tint, colors::pressed);
    EXPECT_EQ(tw_.currentScreen(), "Room3_cupselect");
    EXPECT_EQ(tw_.count("transition2"), 0);
    EXPECT_EQ(tw_.globals().num("matchreward"), 7);
    // The tint lasts through frame 29 and is white again after frame 30.
    tw_.run(29);
    EXPECT_EQ(button(l.kind).tint, colors::pressed);
    tw_.run(1);
    EXPECT_EQ(button(l.kind).tint, colors::white);
  }
}

TEST_F(FriendlyTest, ButtonsNameTheirOpponentAndBonus) {
  tw_.run(1);
  for (const char* text : {"EVEN MATCH", "STRONGER OPPONENT", "WEAKER OPPONENT", "WIN BONUS 1 MILLION",
                           "WIN BONUS 5 MILLION", "WIN BONUS 2 MILLION"})
    EXPECT_TRUE(tw_.drewText(text)) << text;
}

}  // namespace
}  // namespace tovik::test
