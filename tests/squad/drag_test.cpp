// Card drag and drop: swaps, drops that go nowhere, substitutions and the sent-off player.
#include <gtest/gtest.h>

#include "squad/squad_layout.h"
#include "squad_fixture.h"

namespace tovik::test {
namespace {

// Plays squad-screen drags through simulated presses and frames, then compares the cards, the
// places behind them, the club's data and the saved file. Each test builds a TestWorld and opens
// the screen before it touches a card. A drop renumbers the cards at once, but the file changes
// only some frames later, so the number of frames run before a check matters. Two table-driven
// suites replay drags after kick-off, for substitutions and for a sent-off player.
TEST(SquadDrag, SwapOfTwoLineupCardsIsSavedThreeFramesLater) {
  TestWorld tw(squadClub(kRight433, {{"formation", 4}}));
  openSquad(tw);
  const auto before = storedSlots(tw);
  PlayerCard* a = cardOn(tw, 2);
  PlayerCard* b = cardOn(tw, 3);
  // Copied before the drag, because the comparisons below need the coordinates from before the
  // swap.
  const Point placeA{placeOf(tw, 2)->x, placeOf(tw, 2)->y}, placeB{placeOf(tw, 3)->x, placeOf(tw, 3)->y};
  dragSlot(tw, 2, 3);
  EXPECT_EQ(a->number, 3);
  EXPECT_EQ(b->number, 2);
  EXPECT_EQ(a->x, placeB.x);
  EXPECT_EQ(b->x, placeA.x);
  EXPECT_EQ(tw.globals().num("following"), 0);
  EXPECT_EQ(a->depth, -900);
  tw.run(2);
  // The saved slots are indexed from 0, so slot 2's player is before[1] and before[2] is the one
  // from slot 3. After two frames the places hold the swapped players while the file still has the
  // old order.
  EXPECT_EQ(placeOf(tw, 2)->playernumber, before[2]);
  EXPECT_EQ(placeOf(tw, 3)->playernumber, before[1]);
  EXPECT_EQ(storedSlots(tw), before);
  tw.run(1);
  auto after = storedSlots(tw);
  EXPECT_EQ(after[1], before[2]);
  EXPECT_EQ(after[2], before[1]);
  for (std::size_t i = 3; i < 16; ++i) EXPECT_EQ(after[i], before[i]);
}

TEST(SquadDrag, DropOnOpenPitchReturnsHomeAndStillSaves) {
  TestWorld tw(squadClub(kRight433, {{"formation", 4}}));
  openSquad(tw);
  const auto before = storedSlots(tw);
  PlayerCard* c = cardOn(tw, 9);
  const Point home{c->x, c->y};
  club(tw).funds = 1234;  // only a save writes this to the file
  tw.drag(home, {home.x + 10, (squadlayout::kMidfieldY + squadlayout::kDefenceY) / 2});  // between two rows
  EXPECT_EQ(c->x, home.x);
  EXPECT_EQ(c->y, home.y);
  EXPECT_EQ(c->number, 9);
  tw.run(3);
  // Unchanged slots would also be seen if no save had run; the funds value tells the two apart.
  EXPECT_EQ(storedSlots(tw), before);
  EXPECT_EQ(tw.storage().loadMap(PlayerData::kFile)->at("funds").integer(), 1234);
}

TEST(SquadDrag, ShortTapOpensThePopupAndNeverDrags) {
  TestWorld tw(squadClub(kRight433));
  openSquad(tw);
  PlayerCard* c = cardOn(tw, 6);
  tw.press(c->x, c->y);
  // Shorter than the 12-frame hold that starts a drag in the next test.
  tw.run(7);  // released 9 frames after the press
  tw.release(c->x, c->y);
  tw.run(15);
  EXPECT_TRUE(c->popup);
  EXPECT_FALSE(c->following);
  EXPECT_EQ(tw.globals().num("following"), 0);
  EXPECT_EQ(c->x, squadlayout::kPopupX);
}

TEST(SquadDrag, HeldPressStartsNothingWhileAPopupFlagIsSetOrAnotherCardFollows) {
  TestWorld tw(squadClub(kRight433));
  openSquad(tw);
  PlayerCard* c = cardOn(tw, 6);
  // Only the flag is raised, with no popup opened, so the flag alone must hold the drag back.
  tw.globals().set("popup", 1);
  tw.press(c->x, c->y);
  tw.run(12);
  EXPECT_FALSE(c->following);
  // Still held on the card: the press is timed again and starts once the flag is down.
  tw.globals().set("popup", 0);
  tw.run(12);
  EXPECT_TRUE(c->following);
  // Dragged over another card: that one does not start following.
  PlayerCard* other = cardOn(tw, 8);
  tw.move(other->x, other->y);
  // As long a hold as the one that started the first card, so time is not what stops this one.
  tw.run(12);
  EXPECT_FALSE(other->following);
  tw.release(other->x, other->y);
  EXPECT_EQ(c->number, 8);
}

TEST(SquadDrag, OnlyTheCardUnderTheNewPressFollows) {
  TestWorld tw(squadClub(kRight433));
  openSquad(tw, "Room4_team_matchprep");
  // Cards swept over by a drag, and a card let go before its press was timed, must not come along
  // with the next press.
  dragSlot(tw, 12, 5);
  PlayerCard* tapped = cardOn(tw, 9);
  tw.press(tapped->x, tapped->y);
  tw.run(3);
  tw.release(tapped->x, tapped->y);
  // Looked up after the swap, since slot 12 now belongs to the card that came from slot 5.
  PlayerCard* next = cardOn(tw, 12);
  tw.press(next->x, next->y);
  tw.run(12);
  int followers = 0;
  for (PlayerCard* c : tw.world().all<PlayerCard>()) followers += c->following;
  EXPECT_EQ(followers, 1);
  EXPECT_TRUE(next->following);
  tw.release(next->x, next->y);
}

// Substitutions once a kick-off has happened on the screen.
struct SubCase {
  const char* name;
  bool kickedOff;
  std::vector<std::pair<int, int>> drags;  // slot dragged, slot dropped on, in order
  double fitnessChange;
  // The final value of the global, not a change: undoing a substitution gives the fitness back but
  // leaves this at 1.
  int subbed;
};

class SquadSubstitution : public ::testing::TestWithParam<SubCase> {};

TEST_P(SquadSubstitution, ChangesFitnessAndSubbedAsTheRulesSay) {
  const SubCase& c = GetParam();
  std::vector<std::string> letters = kRight433;
  letters[10] = "E";  // slot 11 empty at kick-off
  TestWorld tw(squadClub(letters, {{"fitness", 60}}));
  openSquad(tw, "Room4_team_matchprep");
  if (c.kickedOff) kickOff(tw);
  for (auto [from, to] : c.drags) {
    dragSlot(tw, from, to);
    // Lets a drop's delayed save, three frames in the first test, finish before the next drag
    // begins.
    tw.run(4);
  }
  EXPECT_DOUBLE_EQ(club(tw).fitness, 60 + c.fitnessChange);
  EXPECT_EQ(tw.globals().integer("subbed"), c.subbed);
}

// Slots 1 to 11 are the lineup and 12 to 16 the bench; only a drag that brings a bench player into
// the lineup, from either end, changes fitness. In TakenOffStarterSwapsOnTheBench, 12 onto 5 lifts
// 60 to 80, and 12 onto 14 then stays on the bench, so it remains 80.
INSTANTIATE_TEST_SUITE_P(
    Squad, SquadSubstitution,
    ::testing::Values(SubCase{"BenchStarterOntoStarter", true, {{12, 5}}, 20, 1},
                      SubCase{"StarterOntoBenchStarter", true, {{5, 12}}, 20, 1},
                      SubCase{"SubstituteTakenBackUndoes", true, {{12, 5}, {5, 12}}, 0, 1},
                      SubCase{"StarterBroughtBackUndoes", true, {{12, 5}, {12, 5}}, 0, 1},
                      SubCase{"BenchOntoEmptyLineupPlace", true, {{13, 11}}, 20, 1},
                      SubCase{"TwoBenchPlayersSwap", true, {{12, 13}}, 0, 0},
                      SubCase{"TwoStartersSwap", true, {{2, 3}}, 0, 0},
                      SubCase{"EmptyCardDraggedOntoStarter", true, {{11, 4}}, 0, 0},
                      SubCase{"TakenOffStarterSwapsOnTheBench", true, {{12, 5}, {12, 14}}, 20, 1},
                      SubCase{"BeforeKickOff", false, {{12, 5}}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct SentOffCase {
  const char* name;
  int from, to;
  // True when the two cards trade numbers, false when both keep their own.
  bool swaps;
};

class SquadSentOff : public ::testing::TestWithParam<SentOffCase> {};

TEST_P(SquadSentOff, SentOffPlayerOnlyMovesWithinTheLineup) {
  const SentOffCase& c = GetParam();
  TestWorld tw(squadClub(kRight433, {{"formation", 4}}));
  // Set before the screen opens, marking slot 5's player as sent off.
  tw.globals().set("redcardpos1", 5);
  openSquad(tw, "Room4_team_matchprep");
  kickOff(tw);
  PlayerCard* dragged = cardOn(tw, c.from);
  PlayerCard* target = cardOn(tw, c.to);
  // Read after kick-off, so only the drag could alter it.
  const double fitness = club(tw).fitness;
  dragSlot(tw, c.from, c.to);
  tw.run(4);
  EXPECT_EQ(dragged->number, c.swaps ? c.to : c.from);
  EXPECT_EQ(target->number, c.swaps ? c.from : c.to);
  // Holds for both outcomes: a refused card is back at its old place, a swapped one at its new
  // place.
  EXPECT_EQ(dragged->x, placeOf(tw, dragged->number)->x);
  EXPECT_DOUBLE_EQ(club(tw).fitness, fitness);
  // Wherever he stands, the sent-off player counts 0.
  PlayerCard* sentOff = c.from == 5 ? dragged : target;
  // After 5 onto 3 he stands in slot 3 and still counts 0, so the mark follows the player, not the
  // slot.
  EXPECT_EQ(sentOff->main, 0);
}

INSTANTIATE_TEST_SUITE_P(Squad, SquadSentOff,
                         ::testing::Values(SentOffCase{"BenchPlayerOntoSentOff", 12, 5, false},
                                           SentOffCase{"SentOffOntoBench", 5, 13, false},
                                           SentOffCase{"SentOffOntoStarter", 5, 3, true},
                                           SentOffCase{"StarterOntoSentOff", 3, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tovik::test
