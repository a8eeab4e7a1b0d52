// The home card of the current competition and the PLAY tap area under it.
#include <gtest/gtest.h>

#include <string>

#include "competitions/currentplay.h"
#include "shell/nav_fixture.h"

namespace tovik::test {
namespace {

CurrentPlay& card(TestWorld& tw) { return *tw.first<CurrentPlay>(); }

// The home screen built anew with the profile at this competition.
void homeAt(TestWorld& tw, std::int64_t cuplevel) {
  club(tw).cuplevel = cuplevel;
  openScreen(tw, "Room2_mainmenu");
}

TEST(CupSelectHomeCardTest, NamesThePictureAndTheRoomOfTheEnteredCompetition) {
  struct Case {
    std::int64_t cuplevel;
    const char* name;
    const char* picture;
    int frame;
    const char* room;
  };
  const Case cases[] = {
      {0, "GET STARTED!", "spr_currentplay_start", 0, "Room3_cupselect"},
      {1, "COFFEE CUP", "spr_trophy", 0, "Room3_cup"},
      {2, "SUNDAY CUP", "spr_trophy", 1, "Room3_cup2"},
      {3, "PELLO CUP", "spr_trophy", 2, "Room3_cup3"},
      {4, "FARMERS LEAGUE", "spr_trophy", 3, "Room3_cup4"},
      {5, " FARMERS LEAGUE", "spr_trophy", 4, "Room3_cup5"},
      {6, "PREMIER CUP", "spr_trophy", 5, "Room3_cup6"},
      {7, "MIRAN CUP", "spr_trophy", 6, "Room3_cup7"},
      {8, "CHAMPIONS CUP", "spr_trophy", 7, "Room3_cup8"},
      {9, "WORLD CUP", "spr_trophy", 8, "Room3_cup9"},
      {10, "KORVAS CUP", "spr_trophy", 9, "Room3_cup10"},
      {11, "Elite Leagues", "spr_trophy", 10, "Room3_cup11"},
  };
  TestWorld tw(navWorld({{"managerlevel", "4"}}));
  for (const Case& c : cases) {
    SCOPED_TRACE("cuplevel " + std::to_string(c.cuplevel));
    homeAt(tw, c.cuplevel);
    tw.run(1);
    EXPECT_EQ(card(tw).cupname, c.name);
    EXPECT_TRUE(tw.drewText(c.name));
    bool pictured = false;
    for (const DrawnSprite& s : tw.canvas().sprites()) pictured |= s.name == c.picture && s.frame == c.frame;
    EXPECT_TRUE(pictured);
    // A tap goes in at once, whatever popup is open, and clears the board-bonus flag.
    tw.globals().set("impulse", 1);
    tw.globals().set("popup", 1);
    ASSERT_TRUE(tw.tapOn("currentplay"));
    EXPECT_EQ(tw.currentScreen(), c.room);
    EXPECT_EQ(tw.count("transition2"), 1);
    EXPECT_EQ(tw.globals().num("impulse"), 0);
    tw.run(60);  // the screen-change effect ends
  }
}

TEST(CupSelectHomeCardTest, TheCardReadsTheCompetitionWhenItIsMade) {
  // A won cup not yet dropped from memory still shows, and leads to its room.
  TestWorld tw(navWorld({{"managerlevel", "4"}, {"cuplevel", "3"}}));
  openScreen(tw, "Room2_mainmenu");
  EXPECT_EQ(card(tw).cupname, "PELLO CUP");
  club(tw).cuplevel = 0;  // dropped while the card stands
  tw.run(1);
  EXPECT_EQ(card(tw).cupname, "PELLO CUP");
  EXPECT_EQ(card(tw).nameroom, "Room3_cup3");
}

TEST(CupSelectHomeCardTest, PlayButtonOpensTheCompetitionThroughTheCardOneFrameLater) {
  TestWorld tw(navWorld({{"managerlevel", "6"}, {"cuplevel", "6"}}));
  openScreen(tw, "Room2_mainmenu");
  tw.globals().set("impulse", 1);
  ASSERT_TRUE(tw.tapOn("gototournament"));
  EXPECT_EQ(tw.currentScreen(), "Room2_mainmenu");
  EXPECT_EQ(card(tw).timer(CurrentPlay::kOpenCurrentCompetition), 1);
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), "Room3_cup6");
  EXPECT_EQ(tw.count("transition2"), 1);
  EXPECT_EQ(tw.globals().num("impulse"), 1);
}

}  // namespace
}  // namespace tovik::test
