// Entering a competition from its room, and the rooms of competitions entered or won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/cuprooms_fixture.h"
#include "game/screens.h"

namespace tovik::test {
namespace {

// Runs the game in the cup rooms and checks what entering, winning and leaving a competition does
// to the club, the save file and the room itself. A test picks a career level, a competition and a
// stage, opens a room, and compares the club in memory with the stored one and with the objects
// alive. Frames matter: the club changes on the tap itself, while a restarted room or the passing
// on to the cup-select screen comes with the next run(1), so checks cannot be moved across a run.
// The constant is the stored form of a cup without results, ten times "0".
const std::vector<std::string> kFresh(10, "0");

TEST(CupEntryTest, AFreshEntryStoresTheCupAndRestartsTheRoomWithItsStages) {
  TestWorld tw(cupWorld());
  openScreen(tw, "Room3_cup");
  EXPECT_TRUE(tw.drewText("ARE YOU READY FOR THIS?"));
  EXPECT_EQ(tw.count("match1"), 0);
  // The id tells a room from its successor: the same id later means that the old room still
  // stands, another one that it was built anew.
  const std::uint64_t room = idOf(tw, "tourney1");
  const std::int64_t funds = club(tw).funds;
  ASSERT_TRUE(tw.tapOn("tournamentmanager"));
  // In memory and in the save file at once, before the room starts again.
  EXPECT_EQ(club(tw).cuplevel, 1);
  EXPECT_EQ(club(tw).cupstage, 1);
  ValueMap saved = storedClub(tw);
  EXPECT_EQ(saved["cuplevel"].integer(), 1);
  EXPECT_EQ(saved["cupstage"].integer(), 1);
  EXPECT_EQ(saved["funds"].integer(), funds);
  EXPECT_EQ(storedResults(tw), kFresh);
  // The entry writes the club's stage, not the global one; a tap on the current stage tile fills
  // the global.
  EXPECT_EQ(tw.globals().integer("cupstage"), 0);
  EXPECT_EQ(tw.globals().integer("impulse"), 1);
  EXPECT_EQ(idOf(tw, "tourney1"), room);
  tw.run(1);  // 1 frame later: the room anew, under the screen-change effect
  EXPECT_NE(idOf(tw, "tourney1"), room);
  EXPECT_EQ(tw.count("transition2"), 1);
  EXPECT_EQ(tw.count("match1"), 6);
  ASSERT_NE(entry(tw), nullptr);
  EXPECT_TRUE(entry(tw)->closed());
  // The button object survives the entry, but without a hit area no second tap can reach it.
  EXPECT_FALSE(entry(tw)->hitArea().has_value());
  // The restarted room needs a frame of its own before its drawing replaces what the last frame
  // drew.
  tw.run(1);
  EXPECT_FALSE(tw.drewText("ARE YOU READY FOR THIS?"));
  EXPECT_TRUE(tw.drewSprite("spr_stage_list"));
}

TEST(CupEntryTest, AnEntryOverAnotherCompetitionIsRefusedSilently) {
  TestWorld tw(cupWorld(3, 3, 2));
  openScreen(tw, "Room3_cup4");  // career level 3 may look at cup 4 while cup 3 runs
  // Called directly and not by a tap, so the refusal is shown to lie in enterCup itself.
  entry(tw)->enterCup();
  tw.run(2);
  EXPECT_EQ(club(tw).cuplevel, 3);
  EXPECT_EQ(club(tw).cupstage, 2);
  // An accepted entry would have written ten fresh results here, so the missing file shows that
  // the refusal came before the write.
  EXPECT_FALSE(tw.fileExists("tourney.dat"));
  EXPECT_EQ(tw.count("toast"), 0);
}

TEST(CupEntryTest, TheRoomOfAWonCupPassesOnToTheCupSelectScreenOneFrameLater) {
  TestWorld tw(cupWorld(3, 0, 1));
  // gotoScreen stops at the room as it is made, so the closed entry can be seen before the next
  // frame leaves it.
  tw.world().gotoScreen("Room3_cup2");
  EXPECT_EQ(tw.currentScreen(), "Room3_cup2");
  ASSERT_NE(entry(tw), nullptr);
  EXPECT_TRUE(entry(tw)->closed());
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), "Room3_cupselect");
  EXPECT_EQ(tw.count("transition2"), 0);
  // -1 is a timer that is not running: the passing on does not go through the delayed navigation.
  EXPECT_EQ(club(tw).timer(PlayerData::kNavigation), -1);
}

TEST(CupEntryTest, AWonFirstCupStaysInMemoryUntilTheNextRoomDropsIt) {
  // Cup 1 has 6 stages, so stage 7 lies past its final, and career level 2 is above cup 1:
  // together they make the won state.
  TestWorld tw(cupWorld(2, 1, 7));
  tw.world().gotoScreen("Room3_cup");
  EXPECT_EQ(club(tw).cuplevel, 1);
  EXPECT_EQ(club(tw).cupstage, 7);  // the won state: the stage after the final stays
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), "Room3_cupselect");
  openScreen(tw, "Room3_cup2");
  EXPECT_EQ(club(tw).cuplevel, 0);
  EXPECT_EQ(storedClub(tw)["cuplevel"].integer(), 1);  // nothing written by the drop
  EXPECT_FALSE(entry(tw)->closed());
  EXPECT_TRUE(tw.drewText("ARE YOU READY FOR THIS?"));
  // Cup 2 is the one due at career level 2, so unlike the won cup's room this one must not pass
  // on, even after several frames.
  tw.run(5);
  EXPECT_EQ(tw.currentScreen(), "Room3_cup2");
}

TEST(CupEntryTest, AStoredStageOutsideTheCupIsHeldToItsStages) {
  struct Case {
    int managerlevel, cuplevel, stored;
    const char* room;
    // The stage expected in memory once the room is open.
    int held;
  };
  const Case cases[] = {
      {1, 1, 9, "Room3_cup", 6},    // past the final of a cup still being played
      {3, 3, 6, "Room3_cup3", 5},
      {3, 3, 3, "Room3_cup3", 3},   // inside: as it is
      {4, 3, 6, "Room3_cup3", 6},   // won: the stage after the final stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room + std::string(" stored ") + std::to_string(c.stored));
    TestWorld tw(cupWorld(c.managerlevel, c.cuplevel, c.stored));
    openScreen(tw, c.room);
    EXPECT_EQ(club(tw).cupstage, c.held);
    // Only a corrected stage is looked up as a tile: 9 in cup 1 becomes 6, whose tile must be the
    // current one. The won row keeps stage 6 of a five-stage cup, for which no tile is expected.
    if (c.held != c.stored) {
      ASSERT_NE(tile(tw, c.held), nullptr);
      EXPECT_EQ(tile(tw, c.held)->look(), Match1::Look::current);
    }
  }
}

TEST(CupEntryTest, BackButtonLeadsToTheCupSelectScreenAtOnceEvenUnderThePopup) {
  TestWorld tw(cupWorld());
  openScreen(tw, "Room3_cup");
  // The same flag stops a tap on a stage tile; the back button must work in spite of it.
  tw.globals().set("popup", 1);
  ASSERT_TRUE(tw.tapOn("closetournament"));
  EXPECT_EQ(tw.currentScreen(), "Room3_cupselect");
  EXPECT_EQ(tw.count("transition2"), 0);
  EXPECT_EQ(club(tw).timer(PlayerData::kNavigation), -1);
}

TEST(CupEntryTest, EveryRoomHasItsHeaderMenuAndOwnBackground) {
  TestWorld tw(cupWorld());
  for (int level = 1; level <= 11; ++level) {
    const std::string room = screen::cupRoom(level);
    SCOPED_TRACE(room);
    openScreen(tw, room);
    EXPECT_TRUE(tw.first("managerbutton"));
    EXPECT_TRUE(tw.first("menu"));
    Component* bg = tw.first("roombackground");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->sprite, "spr_cup_bg");
    // Frames count from 0 and levels from 1, so cup 1 shows frame 0 and cup 11 frame 10.
    EXPECT_EQ(bg->frame, level - 1);
    // This world is built without the dev option, so the developer buttons must be absent from the
    // rooms.
    EXPECT_EQ(tw.count("cupstageplus"), 0);
  }
}

TEST(CupEntryTest, DeveloperButtonsMoveTheStageAndShowTheRoomAgain) {
  TestWorldOptions o = cupWorld(1, 1, 2);
  o.dev = true;
  TestWorld tw(o);
  openScreen(tw, "Room3_cup");
  ASSERT_TRUE(tw.tapOn("cupstageplus"));
  EXPECT_EQ(club(tw).cupstage, 3);
  EXPECT_EQ(club(tw).timer(PlayerData::kSaveProfile), 1);
  const std::uint64_t room = idOf(tw, "tourney1");
  // Ten frames leave time for both the save, due after 1 frame, and the new room.
  tw.run(10);
  EXPECT_NE(idOf(tw, "tourney1"), room);
  EXPECT_EQ(storedClub(tw)["cupstage"].integer(), 3);
  ASSERT_TRUE(tw.tapOn("min2games"));
  // From stage 3, which the first button left, this one leads back to stage 1.
  EXPECT_EQ(club(tw).cupstage, 1);
  tw.run(10);
  EXPECT_EQ(storedClub(tw)["cupstage"].integer(), 1);
}

}  // namespace
}  // namespace tovik::test
