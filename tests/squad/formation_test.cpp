// Places and formations: which row each slot stands in, the formation buttons and their timing.
#include <gtest/gtest.h>

#include "squad/formationbutton.h"
#include "squad/squad_layout.h"
#include "squad_fixture.h"

namespace tovik::test {
namespace {

struct RowsCase {
  Value saved;  // the stored "formation"
  int formation;
  std::vector<int> defence, midfield, attack;
};

class FormationRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(FormationRows, SavedFormationPutsEachSlotInItsRow) {
  const RowsCase& c = GetParam();
  TestWorld tw(squadClub(kRight433, {{"formation", c.saved}}));
  openSquad(tw);
  EXPECT_EQ(club(tw).formation, c.formation);
  auto rowOf = [&](int slot) { return placeOf(tw, slot)->y; };
  for (int s : c.defence) EXPECT_EQ(rowOf(s), squadlayout::kDefenceY) << "slot " << s;
  for (int s : c.midfield) EXPECT_EQ(rowOf(s), squadlayout::kMidfieldY) << "slot " << s;
  for (int s : c.attack) EXPECT_EQ(rowOf(s), squadlayout::kAttackY) << "slot " << s;
  EXPECT_EQ(rowOf(1), squadlayout::kKeeperY);
  // Every card stands on its own place.
  for (int s = 1; s <= 16; ++s) {
    ASSERT_NE(cardOn(tw, s), nullptr) << "slot " << s;
    EXPECT_EQ(cardOn(tw, s)->x, placeOf(tw, s)->x);
    EXPECT_EQ(cardOn(tw, s)->y, placeOf(tw, s)->y);
  }
}

INSTANTIATE_TEST_SUITE_P(Squad, FormationRows,
                         ::testing::Values(RowsCase{Value("1"), 1, {2, 3, 4}, {5, 6, 10, 8, 7}, {11, 9}},
                                           RowsCase{Value(2), 2, {2, 3, 4, 5, 6}, {11, 10, 8, 7}, {9}},
                                           RowsCase{Value("3"), 3, {2, 3, 4, 5}, {6, 10, 8, 7}, {9, 11}},
                                           RowsCase{Value(4), 4, {2, 3, 4, 5}, {6, 10, 8}, {11, 9, 7}}));

TEST(SquadFormation, LeftToRightOrderFollowsTheFormation) {
  // 3-5-2's midfield reads 5, 6, 10, 8, 7 from the left.
  TestWorld tw(squadClub(kRight433, {{"formation", "1"}}));
  openSquad(tw);
  const int order[] = {5, 6, 10, 8, 7};
  for (int i = 0; i + 1 < 5; ++i) EXPECT_LT(placeOf(tw, order[i])->x, placeOf(tw, order[i + 1])->x);
}

TEST(SquadFormation, TextOneSelectsTheThreeFiveTwoButton) {
  TestWorld tw(squadClub(kRight433, {{"formation", "1"}}));
  openSquad(tw);
  auto* b352 = dynamic_cast<FormationButton*>(tw.first("formationbutton352"));
  ASSERT_NE(b352, nullptr);
  EXPECT_EQ(b352->formationname, "3 - 5 - 2");
  EXPECT_EQ(club(tw).formation, b352->formationnumber);
  EXPECT_TRUE(tw.drewText("4 - 4 -  2"));  // two blanks before the 2
}

TEST(SquadFormation, ChangeMovesSlotsAndRepublishesStrengthFourFramesLater) {
  TestWorld tw(squadClub(kRight433, {{"formation", 4}}));
  openSquad(tw);
  PlayerData& pd = club(tw);
  double sum = 0;
  for (int s = 1; s <= 11; ++s) sum += static_cast<double>(pd.pmain[static_cast<std::size_t>(s)]);
  ASSERT_DOUBLE_EQ(pd.lineupavg, sum / 11);
  const double before = pd.lineupavg;

  ASSERT_TRUE(tw.tapOn("formationbutton352"));
  tw.run(1);  // layout: the places move, the cards snap
  EXPECT_EQ(placeOf(tw, 5)->y, squadlayout::kMidfieldY);
  EXPECT_EQ(placeOf(tw, 7)->y, squadlayout::kMidfieldY);
  EXPECT_EQ(cardOn(tw, 7)->y, squadlayout::kMidfieldY);
  EXPECT_EQ(pd.formation, 1);
  tw.run(2);  // 3 frames after the tap: re-rated, not yet published
  EXPECT_DOUBLE_EQ(pd.lineupavg, before) << "the published strength never reads a half-done rebuild";
  tw.run(1);  // 4 frames after the tap
  // The defender of slot 5 and the attacker of slot 7 now stand in midfield.
  EXPECT_DOUBLE_EQ(pd.lineupavg, (sum - 40) / 11);
  EXPECT_EQ(cardOn(tw, 7)->main, pd.pmain[7] - 20);
  EXPECT_EQ(tw.globals().num("refreshlineup"), 0);
  EXPECT_EQ(tw.storage().loadMap(PlayerData::kFile)->at("formation").integer(), 1);
  EXPECT_EQ(tw.storage().readNumber(PlayerData::kSection, "tutorial3", 0), 1);
}

TEST(SquadFormation, TapWhileAPopupIsOpenDoesNothing) {
  TestWorld tw(squadClub(kRight433, {{"formation", 4}}));
  openSquad(tw);
  tw.globals().set("popup", 1);
  ASSERT_TRUE(tw.tapOn("formationbutton352"));
  tw.run(10);
  EXPECT_EQ(club(tw).formation, 4);
  EXPECT_EQ(placeOf(tw, 7)->y, squadlayout::kAttackY);
  EXPECT_EQ(tw.storage().loadMap(PlayerData::kFile)->at("formation").integer(), 4);
  EXPECT_EQ(tw.storage().readNumber(PlayerData::kSection, "tutorial3", 0), 0);
}

TEST(SquadFormation, DropThenFormationTapWithinTwoFramesSaveOnce) {
  TestWorld tw(squadClub(kRight433, {{"formation", 4}}));
  openSquad(tw);
  const auto before = storedSlots(tw);
  dragSlot(tw, 2, 3);  // the drop asks for a save 3 frames on
  tw.run(1);
  ASSERT_TRUE(tw.tapOn("formationbutton352"));  // 2 frames after the drop: the save moves 2 on
  tw.run(1);  // 3 frames after the drop: nothing saved yet
  EXPECT_EQ(storedSlots(tw), before);
  EXPECT_EQ(tw.storage().loadMap(PlayerData::kFile)->at("formation").integer(), 4);
  tw.run(1);  // one save with both changes
  auto after = storedSlots(tw);
  EXPECT_EQ(after[1], before[2]);
  EXPECT_EQ(after[2], before[1]);
  EXPECT_EQ(tw.storage().loadMap(PlayerData::kFile)->at("formation").integer(), 1);
  EXPECT_EQ(club(tw).timer(PlayerData::kSaveLineup), -1);
}

// Two formations tapped within a few frames: the first tap's refresh runs out in the frame in
// which the second moves the places. Every card still moves with its place: a card left where the
// old formation had it hands its player to the wrong place at the next drop, and the save then
// holds one player in two slots and another in none.
TEST(SquadFormation, TwoQuickTapsMoveEveryCardWithItsPlace) {
  for (const char* screen : {"Room4_team", "Room4_team_matchprep"}) {
    for (int gap = 0; gap <= 4; ++gap) {
      SCOPED_TRACE(std::string(screen) + ", the second tap " + std::to_string(gap + 1) + " frames after the first");
      TestWorld tw(squadClub(kRight433, {{"formation", 4}}));
      openSquad(tw, screen);
      ASSERT_TRUE(tw.tapOn("formationbutton541"));
      tw.run(gap);
      ASSERT_TRUE(tw.tapOn("formationbutton352"));
      tw.run(kSettled);
      for (int slot = 1; slot <= 16; ++slot) {
        PlayerCard* card = cardOn(tw, slot);
        ASSERT_NE(card, nullptr) << slot;
        EXPECT_EQ(card->x, placeOf(tw, slot)->x) << "slot " << slot;
        EXPECT_EQ(card->y, placeOf(tw, slot)->y) << "slot " << slot;
      }
      const std::vector<std::int64_t> before = storedSlots(tw);
      dragSlot(tw, 7, 2);
      tw.run(10);
      std::vector<std::int64_t> after = storedSlots(tw);
      std::swap(after[1], after[6]);
      EXPECT_EQ(after, before) << "the drop swaps the two slots' players, and only them";
    }
  }
}

TEST(SquadFormation, LeftoverDragAndSnapFlagsAreClearedWhenTheScreenOpens) {
  for (const char* screen : {"Room4_team", "Room4_team_matchprep"}) {
    TestWorld tw(squadClub(kRight433));
    tw.globals().set("following", 1);
    tw.globals().set("refreshlineup", 1);
    openSquad(tw, screen);
    EXPECT_EQ(tw.globals().num("following"), 0) << screen;
    EXPECT_EQ(tw.globals().num("refreshlineup"), 0) << screen;
    // A drag starts as usual.
    PlayerCard* c = cardOn(tw, 2);
    tw.press(c->x, c->y);
    tw.run(12);
    EXPECT_TRUE(c->following) << screen;
    tw.release(c->x, c->y);
  }
}

}  // namespace
}  // namespace tovik::test
