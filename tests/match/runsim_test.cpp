// The match controller from PLAY to the second half: the line-up check, the search and the reveal,
// the kick-offs, the reminders, and what it draws on the preparation screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/global_keys.h"
#include "match/kinds.h"
#include "match/opponent.h"
#include "match/scoreboard.h"
#include "platform/headless/recording_canvas.h"
#include "platform/log.h"
#include "profile/profile_keys.h"
#include "runsim_fixture.h"
#include "shell/effects/toast.h"

namespace tovik::test {
namespace {

using profile_key::slot;

// Drives the match controller frame by frame from PLAY to the second half. openMatch brings up the
// screen, nextSearchLasts picks a seed that fixes the search's length, and releasePlay or
// playToKickOff starts it. In the controller, staat goes from 0 to 1 for the search, to 2 for the
// reveal and back to 0 once the half has begun, while halves falls from 2 to 1 before the
// controller removes itself. Line-ups are set up as changes to the saved club, in which an empty
// slot holds "0".
ClubChanges emptySlots(std::initializer_list<int> slots) {
  ClubChanges c;
  for (int s : slots) c.emplace_back(slot(s), "0");
  return c;
}

// --------------------------------------------------------------- the line-up check

struct LineupCase {
  // Slots 1 to 11 are the starters and 12 to 16 the bench; an empty bench does not stop the match.
  const char* what;
  ClubChanges club;
  bool starts;
};

class RunsimLineup : public ::testing::TestWithParam<LineupCase> {};

// The button shows as pressed in both outcomes. A refused start must leave no trace beyond the
// toast: no reminders, no suspended screen and no reveal timer, -1 being a timer that is not
// running.
TEST_P(RunsimLineup, PlayStartsTheSearchOnlyWithElevenStarters) {
  TestWorld tw(withSavedClub(savedClub(GetParam().club)));
  openMatch(tw);
  releasePlay(tw);
  Runsim& r = controller(tw);
  EXPECT_EQ(r.tint, colors::pressed);
  if (GetParam().starts) {
    EXPECT_EQ(r.staat, 1);
    EXPECT_EQ(tw.count(kind::toast), 0);
    EXPECT_EQ(reminders(tw).size(), 3u);
    EXPECT_TRUE(club(tw).suspended());
  } else {
    EXPECT_EQ(r.staat, 0);
    auto* toast = tw.first<Toast>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->message, "Come on coach...");
    EXPECT_EQ(toast->message2, "Line up 11 players... ");
    EXPECT_TRUE(reminders(tw).empty());
    EXPECT_EQ(r.timer(Runsim::kRevealOpponent), -1);
    EXPECT_FALSE(club(tw).suspended());
  }
}

INSTANTIATE_TEST_SUITE_P(Match, RunsimLineup,
                         ::testing::Values(LineupCase{"full", {}, true},
                                           LineupCase{"keeper", emptySlots({1}), false},
                                           LineupCase{"slot5", emptySlots({5}), false},
                                           LineupCase{"slot11", emptySlots({11}), false},
                                           LineupCase{"benchEmpty", emptySlots({12, 13, 14, 15, 16}), true}),
                         [](const auto& info) { return std::string(info.param.what); });

// The saved club follows a drop three frames late. A check that read it would refuse a full team
// here, and would let an incomplete one through in the next test.
TEST(Runsim, TheCheckReadsTheCardsOnThePlacesNotTheLaggingSave) {
  // Player 5 waits on the bench beside an empty slot 5; he is dropped in right before PLAY.
  TestWorld tw(withSavedClub(savedClub({{slot(5), "0"}, {slot(15), "5"}})));
  openMatch(tw);
  dragSlot(tw, 15, 5);
  // Makes sure the save is still behind; if it had caught up, the test could not tell the two
  // sources apart.
  ASSERT_EQ(club(tw).pnumber[5], 0);  // the drop's save comes 3 frames later
  releasePlay(tw);
  EXPECT_EQ(controller(tw).staat, 1);
  EXPECT_EQ(tw.count(kind::toast), 0);
}

// The opposite case: the save still has the starter, but his card already lies on the bench.
TEST(Runsim, AStarterTakenOffRightBeforePlayIsMissed) {
  TestWorld tw;
  openMatch(tw);
  dragSlot(tw, 5, 16);  // onto the empty bench slot
  ASSERT_NE(club(tw).pnumber[5], 0);
  releasePlay(tw);
  EXPECT_EQ(controller(tw).staat, 0);
  ASSERT_NE(tw.first<Toast>(), nullptr);
  EXPECT_EQ(tw.first<Toast>()->message, "Come on coach...");
}

// With a popup open the release is used up by the toast: it goes, while the button keeps its
// colour and no search starts.
TEST(Runsim, AReleaseWhileAPopupIsOpenOnlyRemovesTheNotification) {
  TestWorld tw;
  openMatch(tw);
  raiseToast(tw.world(), "Sold!", "for a song");
  tw.globals().set(global::popup, 1);
  releasePlay(tw);
  EXPECT_EQ(tw.count(kind::toast), 0);
  EXPECT_EQ(controller(tw).tint, colors::white);
  EXPECT_EQ(controller(tw).staat, 0);
  EXPECT_TRUE(reminders(tw).empty());
}

// Unlike with a popup, the release does nothing at all here: even the toast stays, and the button
// is not drawn.
TEST(Runsim, PlayIsIgnoredWhileAHalfsBoardIsOnScreen) {
  TestWorld tw;
  openMatch(tw);
  tw.world().create(kind::scoreboard);
  raiseToast(tw.world(), "Kept", "as it is");
  releasePlay(tw);
  Runsim& r = controller(tw);
  EXPECT_EQ(r.staat, 0);
  EXPECT_EQ(r.tint, colors::white);
  EXPECT_EQ(tw.count(kind::toast), 1);
  EXPECT_TRUE(reminders(tw).empty());
  EXPECT_FALSE(tw.drewSprite("spr_btn_play"));
}

// --------------------------------------------------------------- the search and the reveal

TEST(Runsim, ANinetyFrameSearchEmptiesItsBarThenRevealsAndKicksOffAfter180) {
  TestWorld tw;
  openMatch(tw);
  nextSearchLasts(tw, 90);
  releasePlay(tw);
  Runsim& r = controller(tw);
  EXPECT_EQ(r.keuze, 90);
  // The step depends on the length drawn, so that the bar runs empty just as the search ends.
  EXPECT_NEAR(r.barstep, 100.0 / 90, 1e-12);
  // Everything but the controller and the sound control stands still during the search.
  EXPECT_TRUE(club(tw).suspended());
  EXPECT_TRUE(tw.first("clickmatchday")->suspended());
  // The two exceptions matter: a suspended controller could not end its own search, and the sound
  // control keeps the music going.
  EXPECT_FALSE(tw.first(kind::soundcontrol)->suspended());
  EXPECT_FALSE(r.suspended());

  tw.run(88);  // 89 frames of the search
  EXPECT_EQ(r.staat, 1);
  EXPECT_NEAR(r.teller, 100.0 / 90, 1e-9);
  tw.run(1);
  EXPECT_EQ(r.teller, 0);
  EXPECT_EQ(r.staat, 1);
  tw.run(1);
  EXPECT_EQ(r.staat, 2);
  ASSERT_EQ(tw.count(kind::explosion), 1);
  // A smaller depth is drawn later, so the effect is not hidden by the cover.
  EXPECT_LT(tw.first(kind::explosion)->depth, r.depth);  // above the cover
  EXPECT_EQ(logCount(tw, "opponentname is: " + tw.globals().text(global::opponentname)), 1);
  tw.run(1);
  EXPECT_TRUE(tw.playing("Soundcrowdmur"));

  tw.run(178);
  EXPECT_EQ(r.time, 0);
  EXPECT_EQ(tw.count(kind::transition2), 0);
  tw.run(1);  // 180 frames after the reveal
  EXPECT_EQ(r.time, Runsim::kClockStart);
  EXPECT_EQ(tw.count(kind::transition2), 1);
}

// The second release is pressed like the first but must neither draw a new length nor restart the
// timer.
TEST(Runsim, TwoReleasesDuringOneSearchRevealOnce) {
  TestWorld tw;
  openMatch(tw);
  nextSearchLasts(tw, 180);
  releasePlay(tw);
  Runsim& r = controller(tw);
  tw.run(40);
  // Put back by hand, so that the pressed colour below can only come from the second release.
  r.tint = colors::white;
  releasePlay(tw);
  EXPECT_EQ(r.tint, colors::pressed);
  EXPECT_EQ(r.staat, 1);
  EXPECT_EQ(r.keuze, 180);
  // Each release takes a frame, and 1 + 40 + 1 + 138 makes 180: the last frame of the first
  // search. The reveal is due on the next one.
  tw.run(180 - 42);
  EXPECT_EQ(r.staat, 1);
  tw.run(1);
  EXPECT_EQ(r.staat, 2);  // on the first release's time
  // A search restarted by the second release would reveal 41 frames later and log the opponent's
  // name again; 170 frames are enough to see that and still end before the kick-off.
  tw.run(170);
  EXPECT_EQ(logCount(tw, "opponentname is: " + tw.globals().text(global::opponentname)), 1);
}

TEST(Runsim, TheSearchPulsesItsTitleAndTheRevealShowsTheNameInTheKitColour) {
  TestWorld tw;
  openMatch(tw);
  nextSearchLasts(tw, 90);
  releasePlay(tw);
  Runsim& r = controller(tw);
  for (int f = 0; f < 60; ++f) {
    tw.run(1);
    auto texts = tw.canvas().texts();
    auto title = std::find_if(texts.begin(), texts.end(),
                              [](const DrawnText& t) { return t.text == "READYING OPPONENT"; });
    ASSERT_NE(title, texts.end());
    // The title swings between 0.8 and 0.9; the small margin allows for rounding in the sum of the
    // steps.
    EXPECT_GE(title->scale, 0.8 - 1e-9);
    EXPECT_LE(title->scale, 0.9 + 1e-9);
  }
  EXPECT_LT(r.depth, -1000);  // the cover lies over the menu and its buttons
  tw.run(40);
  ASSERT_EQ(r.staat, 2);
  EXPECT_TRUE(tw.drewText("Opponent Ready: "));
  const std::string name = tw.globals().text(global::opponentname);
  std::vector<DrawnText> drawn;
  for (const DrawnText& t : tw.canvas().texts())
    if (t.text == name) drawn.push_back(t);
  // The name is drawn twice, a grey copy 4 further in y and then the one in the kit colour. The
  // order matters, as the later text lies on top of its shadow.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].color, Color::rgb(229, 229, 229));
  EXPECT_EQ(drawn[1].color,
            Color::fromArgb(static_cast<std::uint32_t>(tw.globals().integer(global::color2))));
  EXPECT_DOUBLE_EQ(drawn[0].y, drawn[1].y + 4);
}

struct FinalCase {
  int final;
  const char* track;
};

class RunsimFinal : public ::testing::TestWithParam<FinalCase> {};

// Before PLAY the label is missing even in a final. From the search's first frame the setup's
// final decides on label, text and music, and the label stays through the reveal.
TEST_P(RunsimFinal, TheFinalsLabelAndMusicShowOnlyInAFinal) {
  TestWorld tw;
  MatchSetup setup;
  setup.final = GetParam().final;
  openMatch(tw, setup);
  EXPECT_FALSE(tw.drewSprite("spr_final_label"));
  nextSearchLasts(tw, 90);
  releasePlay(tw);
  tw.run(1);
  EXPECT_EQ(tw.drewSprite("spr_final_label"), GetParam().final == 1);
  EXPECT_EQ(tw.drewText("FINAL"), GetParam().final == 1);
  EXPECT_TRUE(tw.playing(GetParam().track));
  tw.run(100);  // the reveal
  ASSERT_EQ(controller(tw).staat, 2);
  EXPECT_EQ(tw.drewSprite("spr_final_label"), GetParam().final == 1);
}

INSTANTIATE_TEST_SUITE_P(Match, RunsimFinal,
                         ::testing::Values(FinalCase{0, "SoundtrackMatch"}, FinalCase{1, "SoundtrackFinal"}),
                         [](const auto& info) { return std::string(info.param.track); });

// --------------------------------------------------------------- the reminders

TEST(Runsim, EveryMatchStartPushesTheThreeRemindersBack) {
  TestWorld tw;
  openMatch(tw);
  // Taken before the release, because the delays count from PLAY and not from the kick-off; the
  // frame the release takes stays within the tolerance of 0.1 seconds.
  const double firstStart = tw.clock().now();
  playToKickOff(tw);
  const auto& first = reminders(tw);
  ASSERT_EQ(first.size(), 3u);
  struct Want {
    const char* uid;
    double delay;
    const char* title;
    const char* message;
  };
  const Want wants[] = {
      {"02", 80000, "Time for a match?", "Your team misses you boss"},
      {"03", 259200, "Did you give up?", "So much to play for boss, come on!"},
      {"04", 1000000, "Players: '' We miss you ''", "You were our favorite manager ever..."},
  };
  for (const Want& w : wants) {
    const ScheduledNotification& n = first.at(w.uid);
    EXPECT_EQ(n.title, w.title);
    EXPECT_EQ(n.message, w.message);
    EXPECT_EQ(n.data, "");
    EXPECT_EQ(n.delaySeconds, w.delay);
    EXPECT_NEAR(n.due, firstStart + w.delay, 0.1);
  }
  // Each cancelled, then scheduled, in the order of their uids.
  std::vector<std::string> lines;
  for (const std::string& l : tw.world().log().lines())
    if (l.rfind("Notification ", 0) == 0) lines.push_back(l);
  // The cancel has to come before its own schedule: the other way round it would remove the
  // reminder just made.
  EXPECT_EQ(lines, (std::vector<std::string>{"Notification Cancelled: 02", "Notification Created: 02",
                                             "Notification Cancelled: 03", "Notification Created: 03",
                                             "Notification Cancelled: 04", "Notification Created: 04"}));

  // The next match, an hour later.
  tw.world().gotoScreen("Room4_team");
  tw.run(5);
  tw.clock().advance(3600);
  openMatch(tw);
  const double secondStart = tw.clock().now();
  releasePlay(tw);
  for (const Want& w : wants) EXPECT_NEAR(reminders(tw).at(w.uid).due, secondStart + w.delay, 0.1);
}

// --------------------------------------------------------------- kick-off and the half-time clock

TEST(Runsim, KickOffResumesTheScreenTakesTheSnapshotAndStartsTheHalf) {
  TestWorld tw;
  openMatch(tw);
  // A copy, so that the snapshot is compared with the line-up as it stood before the match.
  const auto lineup = club(tw).pnumber;
  playToKickOff(tw);
  Runsim& r = controller(tw);
  EXPECT_FALSE(club(tw).suspended());
  EXPECT_FALSE(tw.first("clickmatchday")->suspended());
  EXPECT_EQ(tw.count(kind::menu), 0);
  EXPECT_FALSE(club(tw).ps.has_value());
  tw.run(1);
  ASSERT_TRUE(club(tw).ps.has_value());
  EXPECT_EQ(*club(tw).ps, lineup);
  for (PlayerCard* c : tw.world().all<PlayerCard>()) EXPECT_EQ(c->initialpos, c->number);
  tw.run(3);
  EXPECT_EQ(r.halves, 2);
  tw.run(1);  // 5 frames after the kick-off
  EXPECT_EQ(r.halves, 1);
  EXPECT_EQ(r.staat, 0);
  EXPECT_EQ(tw.count(kind::scoreboard), 1);
}

// Sixty ticks take the clock from 60 to 0, and it is the 61st, which finds 0, that ends the break.
// Two frames later the second half has been simulated and the controller is gone, so r must not be
// used after that.
TEST(Runsim, TheHalfTimeClockStartsTheSecondHalfAfter61TicksAndTwoFrames) {
  TestWorld tw;
  openMatch(tw);
  playToKickOff(tw);
  Runsim& r = controller(tw);
  EXPECT_EQ(r.time, 60);
  // The clock waits through the first half's playback, then counts once every 60 frames.
  tw.run(5);
  auto* board = tw.first<Scoreboard>();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(tw.runUntil(40000, [&] { return !board->matchexperience; }));
  EXPECT_EQ(r.time, 60);
  // The playback may end at any point within a tick, so the first tick is waited for and the exact
  // count of 60 frames starts there.
  ASSERT_TRUE(tw.runUntil(60, [&] { return r.time == 59; }));
  tw.run(59);
  EXPECT_EQ(r.time, 59);
  tw.run(1);
  EXPECT_EQ(r.time, 58);
  tw.run(58 * 60);
  EXPECT_EQ(r.time, 0);
  EXPECT_EQ(tw.count(kind::scoreboard), 1);
  // Stands for a team talk given in the break; the end of the break must take it back to 0.
  tw.globals().set(global::talk, 1);
  tw.run(60);  // the 61st tick finds 0: the break is over, the board goes with it
  EXPECT_EQ(tw.count(kind::scoreboard), 0);
  EXPECT_EQ(tw.globals().num(global::talk), 0);
  EXPECT_EQ(club(tw).timer(PlayerData::kSaveLineup), 1);
  tw.run(1);
  ASSERT_EQ(tw.count(kind::runsim), 1);
  EXPECT_EQ(r.halves, 1);
  tw.run(1);
  EXPECT_EQ(tw.count(kind::runsim), 0);  // the second half simulated, the controller gone
}

TEST(Runsim, TheClockHoldsDuringAPlaybackAndATeamTalk) {
  TestWorld tw;
  openMatch(tw);
  playToKickOff(tw);
  Runsim& r = controller(tw);
  tw.run(5);
  auto* board = tw.first<Scoreboard>();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->matchexperience);
  // While the board plays the half back the clock stands; once the playback is over it counts.
  ASSERT_TRUE(tw.runUntil(40000, [&] { return !board->matchexperience; }));
  EXPECT_EQ(r.time, 60);
  // Turned on again by hand: 600 frames would be ten ticks, yet the clock must not move.
  board->matchexperience = true;
  tw.run(600);
  EXPECT_EQ(r.time, 60);
  EXPECT_TRUE(r.matchexperience);
  // The board writes its own "HALF TIME"; the controller adds its clock's only once the playback
  // is over.
  auto halfTimeTexts = [&] {
    const std::vector<std::string> t = tw.texts();
    return std::count(t.begin(), t.end(), std::string("HALF TIME"));
  };
  const auto duringPlayback = halfTimeTexts();
  board->matchexperience = false;
  tw.run(60);
  EXPECT_EQ(r.time, 59);
  EXPECT_FALSE(r.matchexperience);
  EXPECT_GT(halfTimeTexts(), duringPlayback);

  tw.world().create(kind::teamtalk);
  tw.run(600);
  EXPECT_EQ(r.time, 59);
  // The talk window held the clock for 600 frames; once closed, the count goes on from 59 instead
  // of starting over or catching up.
  ASSERT_TRUE(tw.tapOn(kind::exittalk));  // closed without a talk
  tw.run(60);
  EXPECT_EQ(r.time, 58);
}

// The first release finds the board on screen and is ignored. With the board gone the same button
// skips the rest of the break: its timer of 1 brings the transition on the next frame, and the
// controller is gone five frames after that.
TEST(Runsim, PlayAtHalfTimeKicksOffTheSecondHalf) {
  TestWorld tw;
  openMatch(tw);
  playToKickOff(tw);
  tw.run(5);
  Runsim& r = controller(tw);
  ASSERT_EQ(r.halves, 1);
  releasePlay(tw);  // the board is still on screen
  EXPECT_EQ(r.timer(Runsim::kKickOff), -1);
  tw.world().removeAll(kind::scoreboard);
  tw.run(1);
  EXPECT_TRUE(tw.drewText("HALF TIME"));
  EXPECT_TRUE(tw.drewText(" 60"));
  releasePlay(tw);
  EXPECT_EQ(r.timer(Runsim::kKickOff), 1);
  // Counted beforehand, since the effect of the first kick-off may still be there.
  const int effects = tw.count(kind::transition2);
  tw.run(1);
  EXPECT_EQ(tw.count(kind::transition2), effects + 1);
  tw.run(4);
  ASSERT_EQ(tw.count(kind::runsim), 1);
  tw.run(1);
  EXPECT_EQ(tw.count(kind::runsim), 0);
}

// --------------------------------------------------------------- the preparation screen

struct UpkeepCase {
  int level;
  double boost;
  bool warns;
};

class RunsimUpkeep : public ::testing::TestWithParam<UpkeepCase> {};

// The full boost is 1 at level 0 and three times the level above that, and only a boost below it
// warns. One booked match already brings level 2 from 6 down to 4.5, while level 0 keeps its 1.
TEST_P(RunsimUpkeep, BelowTheLevelsFullBoostTheStadiumNeedsUpkeep) {
  EXPECT_EQ(stadiumNeedsUpkeep(GetParam().level, GetParam().boost), GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(Match, RunsimUpkeep,
                         ::testing::Values(UpkeepCase{0, 0, true}, UpkeepCase{0, 1, false},
                                           UpkeepCase{1, 2.25, true}, UpkeepCase{1, 3, false},
                                           UpkeepCase{2, 4.5, true}, UpkeepCase{2, 6, false},
                                           UpkeepCase{3, 6.75, true}, UpkeepCase{3, 9, false}),
                         [](const auto& info) {
                           return "level" + std::to_string(info.param.level) + "_" +
                                  std::to_string(info.index);
                         });

// Level 2 is full at 6, so 4.5 warns and 6 does not. After the kick-off the warning and the title
// are gone in both cases, although the boost has not been changed by the test.
TEST(Runsim, TheUpkeepWarningShowsBeforeTheFirstHalfOnly) {
  for (double boost : {4.5, 6.0}) {
    SCOPED_TRACE(boost);
    TestWorld tw;
    tw.globals().set(global::stadiumlevel, 2);
    tw.globals().set(global::stadiumboost, boost);
    openMatch(tw);
    const bool warns = boost < 6;
    EXPECT_EQ(tw.drewText("!STADIUM NEEDS UPKEEP!"), warns);
    EXPECT_EQ(tw.drewText("CURRENT BOOST % : 4.50"), warns);
    EXPECT_TRUE(tw.drewText("GET MATCH READY"));
    EXPECT_TRUE(tw.drewSprite("spr_btn_play"));
    playToKickOff(tw);
    // One frame more than the five the half needs, so that the checks see a screen drawn after it
    // began.
    tw.run(6);
    ASSERT_EQ(controller(tw).halves, 1);
    EXPECT_FALSE(tw.drewText("!STADIUM NEEDS UPKEEP!"));
    EXPECT_FALSE(tw.drewText("GET MATCH READY"));
  }
}

// The score, winner and red card of an earlier match are left in the globals on purpose; opening
// the next one has to clear them.
TEST(Runsim, CreationSetsTheMatchStartValues) {
  TestWorld tw;
  tw.globals().set(global::score, "2 - 1");
  tw.globals().set(global::winner, true);
  tw.globals().set(global::redcard1, 1);
  MatchSetup setup;
  setup.opponentStrength = 9.5;
  openMatch(tw, setup);
  Runsim& r = controller(tw);
  EXPECT_EQ(tw.globals().num(global::score), 0);
  EXPECT_EQ(tw.globals().num(global::winner), 0);
  EXPECT_EQ(tw.globals().num(global::redcard1), 0);
  // The strength given is kept, since openMatch puts 7 only in place of 0. Here 9.5 * 16 / 304
  // comes to 0.5.
  EXPECT_DOUBLE_EQ(r.team2rating, 9.5 * 16 / 304);
  EXPECT_EQ(r.halves, 2);
  EXPECT_EQ(r.sim.team1chances, 2);
  EXPECT_EQ(r.color2.argb(), static_cast<std::uint32_t>(tw.globals().integer(global::color2)));
}

}  // namespace
}  // namespace tovik::test
