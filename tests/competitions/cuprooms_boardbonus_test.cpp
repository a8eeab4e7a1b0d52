// The board's letter that greets a freshly entered cup in the rooms of cups 2 to 6.
#include <gtest/gtest.h>

#include <string>

#include "competitions/cuprooms_fixture.h"

namespace tovik::test {
namespace {

// One row is a club's state on entering a cup and the answer expected from the board. When shows
// is false the test returns early, so letter and amount are not looked at.
struct BoardCase {
  const char* room;
  int managerlevel;
  int stadiumlevel;
  double playeraverage;
  bool shows;
  int letter;
  std::int64_t amount;
};

class BoardBonusTest : public ::testing::TestWithParam<BoardCase> {};

// Enters the room's cup and lets the board decide, 15 frames after the room starts again.
TEST_P(BoardBonusTest, TheBoardSpeaksOrStaysSilentByRoomAndClub) {
  const BoardCase& c = GetParam();
  TestWorld tw(cupWorld(c.managerlevel));
  openScreen(tw, c.room);
  enterHere(tw);
  // Stadium level and average are put in place after the cup is entered but before the board
  // decides. The popup flag is already 1 in this waiting time, although the letter is still
  // invisible.
  tw.globals().set("stadiumlevel", c.stadiumlevel);
  club(tw).playeraverage = c.playeraverage;
  ASSERT_NE(board(tw), nullptr);
  EXPECT_EQ(tw.globals().integer("popup"), 1);
  EXPECT_FALSE(board(tw)->visible);
  const std::int64_t funds = club(tw).funds;
  // A room that is built again gets a new tourney1, so comparing this id later tells whether the
  // room was restarted.
  const std::uint64_t room = idOf(tw, "tourney1");
  // Stops one frame short of the decision, where the letter must not react to taps yet; the single
  // frame after it brings the decision.
  tw.run(BoardBonus::kShowFrames - 2);
  ASSERT_NE(board(tw), nullptr);
  EXPECT_FALSE(board(tw)->tappable);
  tw.run(1);
  if (!c.shows) {
    // A silent board removes itself and lowers the popup flag, but leaves impulse at 1.
    EXPECT_EQ(board(tw), nullptr);
    EXPECT_EQ(tw.globals().integer("popup"), 0);
    EXPECT_EQ(tw.globals().integer("impulse"), 1);  // the room asks again next time
    openScreen(tw, "Room3_cupselect");
    return;
  }
  ASSERT_NE(board(tw), nullptr);
  EXPECT_TRUE(board(tw)->visible);
  EXPECT_EQ(board(tw)->frame, c.letter);
  EXPECT_EQ(board(tw)->amount, c.amount);
  tw.run(1);
  EXPECT_TRUE(tw.drewSprite("spr_board_letter"));
  ASSERT_TRUE(tw.tapOn("boardbonus"));
  // One frame before the grant the popup must still be up and the funds untouched, which pins the
  // payment to the exact frame.
  tw.run(BoardBonus::kGrantFrames - 1);
  EXPECT_EQ(tw.globals().integer("popup"), 1);
  EXPECT_EQ(club(tw).funds, funds);
  tw.run(1);
  EXPECT_EQ(tw.globals().integer("popup"), 0);
  EXPECT_EQ(tw.globals().integer("impulse"), 0);
  EXPECT_EQ(club(tw).funds, funds + c.amount);
  // A letter without money still closes and lowers impulse, but creates no money object and does
  // not restart the room.
  EXPECT_EQ(tw.count("money"), c.amount != 0 ? 1 : 0);
  // Money: saved and the room shown again, without a second letter.
  EXPECT_EQ(idOf(tw, "tourney1") != room, c.amount != 0);
  EXPECT_EQ(tw.count("boardbonus"), 0);
  // Stored as it is paid.
  EXPECT_EQ(storedClub(tw)["funds"].integer(), funds + c.amount);
  tw.run(1);
  // Checks a frame later that the stored sum still contains the bonus exactly once.
  if (c.amount != 0) {
    EXPECT_EQ(storedClub(tw)["funds"].integer(), funds + c.amount);
  }
  // Thirty frames are longer than the board's waiting time, so a second letter would have shown
  // itself by now.
  tw.run(30);
  EXPECT_EQ(tw.count("boardbonus"), 0);
  EXPECT_EQ(tw.globals().integer("popup"), 0);
}

// The rows pair clubs that get a letter with clubs in the same room that get none or a different
// one. In cup 4, average 30 with stadium 1 brings 100000000, while average 31 with stadium 0
// brings a letter and no money.
INSTANTIATE_TEST_SUITE_P(
    Rooms, BoardBonusTest,
    ::testing::Values(BoardCase{"Room3_cup2", 2, 0, 20, true, BoardBonus::message1, 10000000},
                      BoardCase{"Room3_cup3", 3, 0, 20, true, BoardBonus::message3, 25000000},
                      BoardCase{"Room3_cup3", 3, 1, 20, false, 0, 0},
                      BoardCase{"Room3_cup4", 4, 1, 30, true, BoardBonus::message4Money, 100000000},
                      BoardCase{"Room3_cup4", 4, 0, 31, true, BoardBonus::message4, 0},
                      BoardCase{"Room3_cup5", 5, 0, 40, true, BoardBonus::message5, 25000000},
                      BoardCase{"Room3_cup5", 5, 2, 40, false, 0, 0},
                      BoardCase{"Room3_cup6", 6, 3, 49, true, BoardBonus::message6, 100000000},
                      BoardCase{"Room3_cup6", 6, 0, 50, false, 0, 0}),
    [](const ::testing::TestParamInfo<BoardCase>& i) {
      // GoogleTest allows only letters, digits and underscores here, and names must be unique. The
      // cast drops the decimal point, so the first row becomes Room3_cup2_stadium0_average20.
      return std::string(i.param.room) + "_stadium" + std::to_string(i.param.stadiumlevel) + "_average" +
             std::to_string(static_cast<int>(i.param.playeraverage));
    });

TEST(BoardBonusRoomTest, RoomsOutsideTwoToSixHaveNoBoardAndNoImpulseMeansNoLetter) {
  TestWorld tw(cupWorld(7));
  openScreen(tw, "Room3_cup7");
  enterHere(tw);
  EXPECT_EQ(tw.count("boardbonus"), 0);
  // This second world never calls enterHere, so opening the room alone must not bring up a board.
  TestWorld tw2(cupWorld(2, 2, 1));
  openScreen(tw2, "Room3_cup2");  // entered earlier: the flag is down
  EXPECT_EQ(tw2.count("boardbonus"), 0);
  EXPECT_EQ(tw2.globals().integer("popup"), 0);
}

TEST(BoardBonusRoomTest, LeavingWhileTheLetterIsOpenLeavesNoPopupBehind) {
  TestWorld tw(cupWorld(2));
  openScreen(tw, "Room3_cup2");
  enterHere(tw);
  tw.run(BoardBonus::kShowFrames);
  ASSERT_TRUE(board(tw) && board(tw)->visible);
  // The player leaves by the room's own close button without tapping the letter, so the grant
  // never gets to lower the popup flag; leaving has to do it.
  ASSERT_TRUE(tw.tapOn("closetournament"));
  EXPECT_EQ(tw.currentScreen(), "Room3_cupselect");
  EXPECT_EQ(tw.globals().integer("popup"), 0);
  // The menu needs kMenuBuilt frames before its team picture can be expected on the screen.
  tw.run(kMenuBuilt);
  EXPECT_TRUE(tw.drewSprite("spr_nav_team"));
}

TEST(BoardBonusRoomTest, ALetterDeclinedByTheStadiumAsksAgainUntilTheCupSelectClearsTheFlag) {
  TestWorld tw(cupWorld(3));
  tw.globals().set("stadiumlevel", 1);
  openScreen(tw, "Room3_cup3");
  enterHere(tw);
  tw.globals().set("stadiumlevel", 1);
  tw.run(BoardBonus::kShowFrames);
  EXPECT_EQ(tw.count("boardbonus"), 0);
  // The room is opened again without entering the cup anew: the impulse left up by the silent
  // board is enough to bring the board back and raise the popup flag.
  openScreen(tw, "Room3_cup3");
  EXPECT_EQ(tw.count("boardbonus"), 1);
  EXPECT_EQ(tw.globals().integer("popup"), 1);
}

}  // namespace
}  // namespace tovik::test
