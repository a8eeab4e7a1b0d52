// The tactic for the next half and the team talk: the slider's thirds and ends, the park-the-bus
// and kamikaze toggles, the coach with the team-talk panel and its close button, the information
// panel of the squad screen, and what the half simulation takes of them.
#include <gtest/gtest.h>

#include <set>

#include "game/global_keys.h"
#include "match/kinds.h"
#include "match/tactics/tactic.h"
#include "match/tactics/teamtalk.h"
#include "managing_fixture.h"
#include "platform/storage.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"
#include "squad/playercard.h"

namespace tovik::test {
namespace {

// Reads the stored value, not the one in memory. A missing key gives -1, which keeps "never
// written" apart from a stored 0.
double setting(TestWorld& tw, const char* key) { return tw.storage().readNumber(PlayerData::kSection, key, -1); }

// --------------------------------------------------------------- the slider

struct LetGoCase {
  double offset;  // from the slider's middle
  int tactic;
};

class SliderLetGo : public ::testing::TestWithParam<LetGoCase> {};

// Letting go works in three steps: the slider takes its tactic at the release, the profile follows
// one frame later, and a frame after that the knob has moved to the stop of its tactic, wherever
// in the third it was left.
TEST_P(SliderLetGo, TheKnobsThirdIsTheTacticOneFrameAfterTheFingerLifts) {
  TestWorld tw;
  openMatch(tw);
  touchTrack(tw, GetParam().offset);
  EXPECT_EQ(sliderOf(tw).tactic, GetParam().tactic) << "offset " << GetParam().offset;
  EXPECT_EQ(club(tw).tactic, tactic::balanced) << "the profile waits a frame";
  tw.run(1);
  EXPECT_EQ(club(tw).tactic, GetParam().tactic) << "offset " << GetParam().offset;
  tw.run(1);
  EXPECT_DOUBLE_EQ(sliderOf(tw).sliderPosition, sliderOf(tw).stopOf(GetParam().tactic));
}

// The thirds meet at 50 units either side of the middle, and the borders are not symmetric: -50
// already counts as the left tactic, while 50 still belongs to the middle one and 50.5 is the
// first to count as the right.
INSTANTIATE_TEST_SUITE_P(Match, SliderLetGo,
                         ::testing::Values(LetGoCase{-120, 1}, LetGoCase{-50, 1}, LetGoCase{-49.5, 2}, LetGoCase{0, 2},
                                           LetGoCase{50, 2}, LetGoCase{50.5, 3}, LetGoCase{120, 3}));

TEST(Slider, ATapInOneFrameCountsWhereItTouched) {
  TestWorld tw;
  openMatch(tw);
  // 100 is beyond the border at 50, so the touch alone must give the attacking tactic. No frame
  // runs with the finger down, so the slider cannot depend on having followed a drag.
  const Point p = onTrack(100);
  tw.tap(p.x, p.y);
  tw.run(1);
  EXPECT_EQ(club(tw).tactic, tactic::attacking);
}

// One drag from the middle to offset, and whether reaching that point ends the drag by itself.
struct EndCase {
  double offset;
  bool ends;
  int tactic;  // the profile's, one frame after the knob got there, the finger still down
};

class SliderEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(SliderEnds, PastTheEndsTheDragStopsOnTheOuterTacticWithoutARelease) {
  TestWorld tw;
  openMatch(tw);
  const Point middle = onTrack(0), to = onTrack(GetParam().offset);
  tw.press(middle.x, middle.y);
  // The drag has to be under way before the finger moves. The move is then judged at once, with no
  // frame between it and the isDragging check.
  tw.run(1);
  tw.move(to.x, to.y);
  Slider& s = sliderOf(tw);
  EXPECT_EQ(s.isDragging, !GetParam().ends) << "offset " << GetParam().offset;
  tw.run(1);
  EXPECT_EQ(club(tw).tactic, GetParam().tactic) << "offset " << GetParam().offset;
  tw.release(to.x, to.y);
}

// The right end lies beyond 135, the left end at -135 itself. At 135 the knob is well inside the
// right third, yet the profile keeps 2: as long as the finger is down and no end is reached,
// nothing is written.
INSTANTIATE_TEST_SUITE_P(Match, SliderEnds,
                         ::testing::Values(EndCase{136, true, 3}, EndCase{135, false, 2}, EndCase{-135, true, 1},
                                           EndCase{-134, false, 2}));

TEST(Slider, AStoredTacticOutsideTheFiveIsTheNewGamesOne) {
  TestWorld tw;
  openMatch(tw);
  club(tw).tactic = 9;
  // Opening the screen again makes the slider read the profile anew; 9 is no tactic, so it falls
  // back to the balanced one with its knob in the middle.
  tw.world().gotoScreen("Room4_team_matchprep");
  tw.run(kPrepSettled);
  EXPECT_EQ(sliderOf(tw).tactic, tactic::balanced);
  EXPECT_DOUBLE_EQ(sliderOf(tw).sliderPosition, managinglayout::kSliderX);
}

TEST(Slider, ACardOnItsWayAcrossThePitchLeavesTheKnobAlone) {
  TestWorld tw;
  openMatch(tw);
  PlayerCard* card = nullptr;
  for (PlayerCard* c : tw.world().all<PlayerCard>())
    if (c->number == 9) card = c;
  ASSERT_NE(card, nullptr);
  tw.press(card->x, card->y);
  // Holding the press this long turns it into carrying the card, which the following flag
  // confirms. Without that the move below would prove nothing about the slider.
  tw.run(12);
  ASSERT_EQ(tw.globals().num(global::following), 1);
  // Let go here, a drag of the knob would give the attacking tactic, so a slider that reacted to
  // the carried card would show in the profile.
  const Point p = onTrack(120);
  tw.move(p.x, p.y);
  tw.run(3);
  EXPECT_FALSE(sliderOf(tw).isDragging);
  EXPECT_DOUBLE_EQ(sliderOf(tw).sliderPosition, managinglayout::kSliderX);
  tw.release(p.x, p.y);
  tw.run(2);
  EXPECT_EQ(club(tw).tactic, tactic::balanced);
}

// --------------------------------------------------------------- the toggles

struct ToggleCase {
  int before;
  int afterParkbus;
  int afterKamikaze;
};

class ToggleTable : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleTable, EachTurnsOnlyItsOwnOuterTacticAndTheReleaseKeepsIt) {
  // Each toggle gets a world of its own, so the first tap cannot change the tactic the second one
  // starts from.
  for (const char* toggle : {kind::parkbus, kind::kamikaze}) {
    TestWorld tw;
    openMatch(tw);
    setTactic(tw.world(), GetParam().before);
    ASSERT_TRUE(tw.tapOn(toggle));
    tw.run(3);
    // Compares pointers, not text, which works because the loop takes its values from these same
    // constants.
    const int want = toggle == kind::parkbus ? GetParam().afterParkbus : GetParam().afterKamikaze;
    EXPECT_EQ(club(tw).tactic, want) << toggle << " from " << GetParam().before;
    EXPECT_EQ(sliderOf(tw).tactic, want) << toggle << " from " << GetParam().before;
  }
}

// The bus toggle swaps 1 and 4, the kamikaze toggle 3 and 5. From any other tactic a toggle
// changes nothing: kamikaze leaves 4 at 4, and both leave 2 alone.
INSTANTIATE_TEST_SUITE_P(Match, ToggleTable,
                         ::testing::Values(ToggleCase{1, 4, 1}, ToggleCase{2, 2, 2}, ToggleCase{3, 3, 5},
                                           ToggleCase{4, 1, 4}, ToggleCase{5, 5, 3}));

TEST(Toggles, AtAnExtremeTacticOnlyATapOnTheTrackChangesIt) {
  TestWorld tw;
  openMatch(tw);
  setTactic(tw.world(), tactic::parkTheBus);
  tw.tap(1050, 700);  // open pitch
  tw.run(2);
  EXPECT_EQ(club(tw).tactic, tactic::parkTheBus);
  EXPECT_TRUE(tw.drewSprite("spr_parkbus"));
  // Parking the bus shows the knob on the defensive stop, so this tap does not move it. The tactic
  // must change all the same, from the extreme one to the plain defensive one.
  const Point stop = onTrack(-Slider::kStop);  // where the knob stands
  tw.tap(stop.x, stop.y);
  tw.run(2);
  EXPECT_EQ(club(tw).tactic, tactic::defensive);
  setTactic(tw.world(), tactic::kamikaze);
  const Point middle = onTrack(0);
  tw.tap(middle.x, middle.y);
  tw.run(2);
  EXPECT_EQ(club(tw).tactic, tactic::balanced);
}

TEST(Toggles, UnderTheScoutingReportNeitherTheTogglesNorTheKnobMove) {
  TestWorld tw;
  openMatch(tw);
  // Defensive is chosen because the bus toggle acts on it: from balanced the toggle does nothing
  // anyway, and the check after the tap would pass without the report blocking it.
  setTactic(tw.world(), tactic::defensive);
  ASSERT_TRUE(tw.tapOn(kind::clickmatchday));
  ASSERT_EQ(tw.globals().num(global::popup), 1);
  ASSERT_TRUE(tw.tapOn(kind::parkbus));  // the report closes on this release
  tw.run(3);
  EXPECT_EQ(club(tw).tactic, tactic::defensive);
  // The report is opened again, as the last release closed it. This time the press itself is
  // checked: the knob must not even start to drag.
  ASSERT_TRUE(tw.tapOn(kind::clickmatchday));
  const Point p = onTrack(120);
  tw.press(p.x, p.y);
  EXPECT_FALSE(sliderOf(tw).isDragging);
  tw.release(p.x, p.y);
  tw.run(3);
  EXPECT_EQ(club(tw).tactic, tactic::defensive);
}

// --------------------------------------------------------------- the team talk

struct TalkCase {
  double before;
  // The gain is picked at random, so a played talk may end on any value in this set.
  std::set<double> after;
};

class TeamTalkResult : public ::testing::TestWithParam<TalkCase> {};

TEST_P(TeamTalkResult, TheTalkLiftsMoraleByTheTable) {
  TestWorld tw;
  openMatch(tw);
  club(tw).morale = GetParam().before;
  ASSERT_TRUE(tw.tapOn(kind::coach));
  ASSERT_TRUE(tw.tapOn(kind::teamtalk));  // which emphasis makes no difference
  auto* talk = tw.first<Teamtalk>();
  ASSERT_NE(talk, nullptr);
  // The talk starts on the tap: the question and its close button go at once and the tutorial step
  // is stored, while the morale and the talk flag wait for the last talk frame.
  EXPECT_FALSE(talk->draw);
  EXPECT_EQ(tw.count(kind::exittalk), 0);
  EXPECT_EQ(setting(tw, profile_key::tutorial4), 1);
  // Stops one frame short of the end, to show that the talk is not yet marked as given.
  tw.run(Teamtalk::kTalkFrames - 1);
  EXPECT_TRUE(tw.drewText("Talking to the team..."));
  EXPECT_EQ(tw.globals().num(global::talk), 0);
  tw.run(1);
  EXPECT_EQ(tw.count(kind::teamtalk), 0);
  EXPECT_TRUE(GetParam().after.count(club(tw).morale)) << GetParam().before << " gave " << club(tw).morale;
  EXPECT_EQ(tw.globals().num(global::talk), 1);
  for (Component* c : tw.world().components()) EXPECT_TRUE(c->active()) << c->kind();
}

// The table changes at 40 and at 100. At 39 the picks add 54, 16 or 1, at 40 and 99 they add 10,
// 25 or 50. The result is not capped, so 99 can reach 149, but from 100 up a talk sets the morale
// to exactly 100 and 130 drops.
INSTANTIATE_TEST_SUITE_P(Match, TeamTalkResult,
                         ::testing::Values(TalkCase{39, {93, 55, 40}}, TalkCase{40, {50, 65, 90}},
                                           TalkCase{99, {109, 124, 149}}, TalkCase{100, {100}},
                                           TalkCase{130, {100}}));

TEST(TeamTalk, EachGainIsOneOfThreePicks) {
  // Asks for every pick by its index, in order, where a played talk shows just one of them.
  const struct {
    double m;
    double picks[3];
  } cases[] = {{39, {93, 55, 40}}, {40, {50, 65, 90}}, {99, {109, 124, 149}}, {100, {100, 100, 100}}};
  for (const auto& c : cases)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(talkedMorale(c.m, i), c.picks[i]) << c.m << " pick " << i;
}

TEST(TeamTalk, TheCoachMarksTheTalkAtOnceAndTheCloseButtonLeavesItToGive) {
  TestWorld tw;
  openMatch(tw);
  club(tw).morale = 60;
  ASSERT_TRUE(tw.tapOn(kind::coach));
  // The stored mark is set when the panel opens, before any talk is given. The global flag stays 0
  // until a talk has ended, and within this run it is the flag that tells whether the coach still
  // has one to give.
  EXPECT_EQ(setting(tw, profile_key::talk), 1);
  ASSERT_EQ(tw.count(kind::teamtalk), 1);
  EXPECT_TRUE(tw.first<Teamtalk>()->draw);
  tw.run(1);
  EXPECT_TRUE(tw.drewText("What will be your emphasis?"));
  EXPECT_TRUE(tw.drewText("Encouragement   Fatherly Love   Batter them   Tactical tips"));
  // The panel pauses the world except for these four kinds. The close button has to be among them,
  // or its tap could not be handled.
  for (Component* c : tw.world().components()) {
    const bool runs = c->isA("playerdata") || c->isA("soundcontrol") || c->isA(kind::teamtalk) ||
                      c->isA(kind::exittalk);
    EXPECT_EQ(c->active(), runs) << c->kind();
  }
  ASSERT_TRUE(tw.tapOn(kind::exittalk));
  tw.run(1);
  EXPECT_EQ(tw.count(kind::teamtalk), 0);
  EXPECT_EQ(tw.count(kind::exittalk), 0);
  EXPECT_EQ(club(tw).morale, 60);
  EXPECT_EQ(tw.globals().num(global::talk), 0);
  EXPECT_NE(setting(tw, profile_key::tutorial4), 1);
  for (Component* c : tw.world().components()) EXPECT_TRUE(c->active()) << c->kind();
  // The talk is still there to give, once.
  ASSERT_TRUE(tw.tapOn(kind::coach));
  ASSERT_TRUE(tw.tapOn(kind::teamtalk));
  tw.run(Teamtalk::kTalkFrames);
  // From 60 the pick is random, so only a rise can be expected.
  EXPECT_GT(club(tw).morale, 60);
  // The talk has been given, so this tap opens no panel, though the coach is still drawn.
  ASSERT_TRUE(tw.tapOn(kind::coach));
  EXPECT_EQ(tw.count(kind::teamtalk), 0);
  tw.run(1);
  EXPECT_TRUE(tw.drewSprite("spr_coach"));
}

TEST(TeamTalk, TheCoachIgnoresATapUnderAPopup) {
  TestWorld tw;
  openMatch(tw);
  ASSERT_TRUE(tw.tapOn(kind::clickmatchday));
  // The same tap opens the panel when no popup is up. Here it must leave no stored mark either, as
  // that mark would lock the coach after a restart.
  ASSERT_TRUE(tw.tapOn(kind::coach));
  EXPECT_EQ(tw.count(kind::teamtalk), 0);
  EXPECT_NE(setting(tw, profile_key::talk), 1);
}

TEST(TeamTalk, ARestartAfterTheCoachOpenedThePanelKeepsTheCoachLocked) {
  TestWorld tw;
  openMatch(tw);
  ASSERT_TRUE(tw.tapOn(kind::coach));
  // Storage outlives the restart: the mark written when the panel opened comes back as the global
  // flag, so the talk counts as given although none was.
  tw.restart();
  tw.run(5);
  EXPECT_EQ(tw.globals().num(global::talk), 1);
}

TEST(TeamTalk, OnTheSquadScreenTheCoachOnlyTellsWhenATalkCanBeGiven) {
  TestWorld tw;
  tw.run(5);
  tw.world().gotoScreen("Room4_team");
  tw.run(40);
  club(tw).morale = 60;
  ASSERT_TRUE(tw.tapOn(kind::coach));
  auto* talk = tw.first<Teamtalk>();
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->line1, "Only available right before and during a match");
  EXPECT_EQ(talk->line2, "Go start a match and give the lads a talking to.");
  EXPECT_EQ(talk->line3, "A manager like you can surely boost their morale!");
  // This panel only informs: it has no close button, stores no mark and goes away on a tap
  // elsewhere on the screen.
  EXPECT_EQ(tw.count(kind::exittalk), 0);
  EXPECT_NE(setting(tw, profile_key::talk), 1);
  tw.run(1);
  EXPECT_TRUE(tw.drewText("tap to close"));
  EXPECT_FALSE(tw.first(kind::coach)->active());
  tw.tap(300, 800);
  tw.run(1);
  EXPECT_EQ(tw.count(kind::teamtalk), 0);
  EXPECT_EQ(club(tw).morale, 60);
  EXPECT_EQ(tw.globals().num(global::talk), 0);
  for (Component* c : tw.world().components()) EXPECT_TRUE(c->active()) << c->kind();
}

// --------------------------------------------------------------- what the half takes

TEST(Tactics, TheHalfIsPlayedWithTheSlidersTacticAndTheTalksMoraleAndTheBreakGivesANewTalk) {
  TestWorld tw;
  openMatch(tw);
  club(tw).morale = 50;
  // 120 is in the right third, and the frame after the touch carries the tactic into the profile,
  // where the test reads it.
  touchTrack(tw, 120);
  tw.run(1);
  ASSERT_EQ(club(tw).tactic, tactic::attacking);
  ASSERT_TRUE(tw.tapOn(kind::coach));
  ASSERT_TRUE(tw.tapOn(kind::teamtalk));
  tw.run(Teamtalk::kTalkFrames);
  // Kept before the half is played, because the random pick makes the value unknown in advance.
  // The check that it is above 50 makes sure the comparison with startmorale cannot pass on the
  // untouched morale.
  const double talked = club(tw).morale;
  ASSERT_GT(talked, 50);
  toHalfTime(tw);
  const Runsim& r = controller(tw);
  EXPECT_EQ(r.sim.team1tactic1st, tactic::attacking);
  EXPECT_EQ(r.sim.startmorale, talked);
  // The half cleared the talk: the break has one of its own.
  EXPECT_EQ(setting(tw, profile_key::talk), 0);
  EXPECT_EQ(tw.globals().num(global::talk), 0);
  ASSERT_TRUE(tw.tapOn(kind::coach));
  EXPECT_EQ(tw.count(kind::teamtalk), 1);
}

}  // namespace
}  // namespace tovik::test
