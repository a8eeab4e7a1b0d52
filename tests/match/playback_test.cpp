// The live playback of a half on the board: the minute clock, events of one or both sides, the
// commentary boxes and the live score, the fillers, the end after the last minute, the skip, the
// pause in the background, the condition bars and the countdown to penalties after a level cup
// match.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "game/global_keys.h"
#include "match/event_entry.h"
#include "match/kinds.h"
#include "match/metext.h"
#include "match/scoreboard.h"
#include "match_fixture.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/services.h"
#include "profile/player_data.h"
#include "sound/sounds.h"
#include "support/test_world.h"

namespace tovik::test {
namespace {

// Plays a half back on a hand-made board and checks, to the exact frame, when the clock moves,
// when goals count and when the boxes change. A Playback opens the preparation screen, puts its
// own analytics and device in place of the game's, and creates a Scoreboard at minute 0 or 45. A
// test then fills the timelines with put, runs to a minute with toMinute and counts frames from
// there. The live score is read from the globals megoal1 and megoal2, the rest from the board, the
// recorded events and the drawn texts.
struct RecordedAnalytics : Analytics {
  std::vector<std::string> events;
  void event(const std::string& id) override { events.push_back(id); }
};

struct SwitchedDevice : Device {
  bool away = false;
  bool paused() const override { return away; }
};

// A board made by hand: the timeline is filled by the test before the first minute.
struct Playback {
  // Declared first, so it is destroyed last: the world outlives the analytics and device below,
  // which is why the destructor must hand the game's own pointers back before these members go.
  TestWorld tw;
  Scoreboard* b = nullptr;
  RecordedAnalytics analytics;
  SwitchedDevice device;
  Analytics* gameAnalytics = nullptr;
  Device* gameDevice = nullptr;

  explicit Playback(bool secondHalf = false, int lastminute = 45, TestWorldOptions o = {}) : tw(std::move(o)) {
    tw.run(5);
    openPrep(tw);
    Services& s = tw.world().svc();
    // std::exchange puts the test's object in and returns the old pointer, which the destructor
    // needs to restore the service.
    gameAnalytics = std::exchange(s.analytics, &analytics);
    gameDevice = std::exchange(s.device, &device);
    b = tw.world().create<Scoreboard>(kind::scoreboard);
    b->halves = secondHalf ? 0 : 1;
    b->minuut = secondHalf ? 45 : 0;
    b->lastminute = lastminute;
    tw.globals().set(global::megoal1, 0);
    tw.globals().set(global::megoal2, 0);
  }
  ~Playback() {
    Services& s = tw.world().svc();
    s.analytics = gameAnalytics;
    s.device = gameDevice;
  }
  // Writes straight into the side's timeline, bypassing the match simulation. Call it before the
  // clock reaches that minute.
  void put(int side, int minute, int kind, int number = 7) {
    (side == 1 ? b->goaltime_array_team1 : b->goaltime_array_team2)
        .place(minute, EventEntry{kind, "Pim Vorst", number});
  }
  // Runs to the frame in which the clock shows `minute`; false when it never does.
  bool toMinute(int minute) {
    // The match is on equality, so a minute the clock has already left is not found again; 40000
    // frames is the limit before the search gives up.
    return tw.runUntil(40000, [&] { return b->minuut == minute; });
  }
  std::int64_t score(int side) { return tw.globals().integer(side == 1 ? global::megoal1 : global::megoal2); }
};

// Minute 1 comes on frame 200 and minute 2 on frame 230. Both sides of each boundary are checked,
// so a shift of one frame either way fails.
TEST(Playback, TheFirstMinuteComes200FramesAfterTheBoardAndEmptyMinutes30Apart) {
  Playback p;
  p.tw.run(199);
  EXPECT_EQ(p.b->minuut, 0);
  p.tw.run(1);
  EXPECT_EQ(p.b->minuut, 1);
  p.tw.run(29);
  EXPECT_EQ(p.b->minuut, 1);
  p.tw.run(1);
  EXPECT_EQ(p.b->minuut, 2);
  EXPECT_TRUE(p.b->matchexperience);
}

// Counted from the frame the event's minute starts: the goal is in the globals at 0, the outcome
// box replaces the build-up at 200, the score shows at 400 and the next minute comes at 600. A
// card or a missed penalty takes the same 600 frames but leaves both scores at 0.
TEST(Playback, AnEventsLiveScoreRisesAtItsStartAndShowsOnceTheOutcomeBoxClosed) {
  const struct {
    int side, kind;
    std::int64_t goals1, goals2;
  } cases[] = {
      {1, event_kind::openPlayGoal, 1, 0},
      {2, event_kind::penaltyGoal, 0, 1},
      {1, event_kind::yellowCard, 0, 0},
      {2, event_kind::penaltyMiss, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // A new board for each case, since the clock only runs forward and the score globals must
    // start at 0.
    Playback p;
    p.put(c.side, 3, c.kind);
    ASSERT_TRUE(p.toMinute(3));
    EXPECT_EQ(p.score(1), c.goals1);
    EXPECT_EQ(p.score(2), c.goals2);
    EXPECT_EQ(p.b->commentary.teamkleur, c.side);
    EXPECT_EQ(p.b->commentary.text_current, 3);
    EXPECT_FALSE(p.b->scoreShown());  // the build-up box
    p.tw.run(200);
    EXPECT_EQ(p.b->commentary.text_current, 2);  // the outcome box
    EXPECT_FALSE(p.b->scoreShown());
    p.tw.run(199);
    EXPECT_FALSE(p.b->scoreShown());
    p.tw.run(1);
    EXPECT_TRUE(p.b->scoreShown());
    EXPECT_EQ(p.b->minuut, 3);
    p.tw.run(200);
    EXPECT_EQ(p.b->minuut, 4);  // the next minute 600 frames after the event's start
  }
}

// Side 2 waits 580 frames after a goal of side 1 but 440 after a missed chance. Its own 600 frames
// then follow, so minute 6 comes 1180 or 1040 frames after minute 5 began.
TEST(Playback, BothSidesInOneMinuteSide2StartsAfterSide1AndTheClockWaitsForIt) {
  const struct {
    int kind1, start2;
  } cases[] = {{event_kind::openPlayGoal, 580}, {event_kind::missedChance, 440}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind1);
    Playback p;
    p.put(1, 5, c.kind1);
    p.put(2, 5, event_kind::openPlayGoal, 9);
    ASSERT_TRUE(p.toMinute(5));
    EXPECT_EQ(p.b->commentary.type1, c.kind1);
    EXPECT_EQ(p.b->comline2, "");
    // One frame short of the second start: side 2's goal must not count yet, or the live score
    // would give it away early.
    p.tw.run(c.start2 - 1);
    EXPECT_EQ(p.score(2), 0);
    p.tw.run(1);
    EXPECT_EQ(p.score(2), 1);
    EXPECT_EQ(p.b->commentary.teamkleur, 2);
    EXPECT_EQ(p.b->commentary.type2, event_kind::openPlayGoal);
    EXPECT_EQ(p.b->commentary.comline, "");
    EXPECT_EQ(p.b->comline2, "1Pim Vorst");
    p.tw.run(599);
    EXPECT_EQ(p.b->minuut, 5);
    p.tw.run(1);
    EXPECT_EQ(p.b->minuut, 6);
  }
}

// In minute 17 the filler belongs to side 1, in minute 57 to side 2. An entry of the other side is
// enough to keep it away, and the type of the filler's side then stays 0. A filler minute lasts
// 400 frames, against 30 for an empty one.
TEST(Playback, FillersOnlyInAnEmptyMinute17Or57) {
  const struct {
    bool second;
    int minute, side, otherSide;  // otherSide: the side with an entry then, 0 for none
    int type1, type2;
  } cases[] = {
      {false, 17, 1, 0, event_kind::fillerLine, 0},
      {false, 17, 1, 2, 0, event_kind::openPlayGoal},
      {true, 57, 2, 0, 0, event_kind::fillerLine},
      {true, 57, 2, 1, event_kind::openPlayGoal, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minute * 10 + c.otherSide);
    Playback p(c.second, c.second ? 91 : 45);
    if (c.otherSide != 0) p.put(c.otherSide, c.minute, event_kind::openPlayGoal);
    ASSERT_TRUE(p.toMinute(c.minute));
    EXPECT_EQ(p.b->commentary.type1, c.type1);
    EXPECT_EQ(p.b->commentary.type2, c.type2);
    if (c.otherSide == 0) {
      EXPECT_EQ(p.b->commentary.specialtype, 9);
      EXPECT_EQ(p.b->commentary.teamkleur, c.side);
      // The name may be split over the two fields, so they are joined before the comparison.
      EXPECT_EQ(p.b->commentary.playername + p.b->commentary.playername2, "Academy player");
      EXPECT_EQ(p.score(1) + p.score(2), 0);
      p.tw.run(399);
      EXPECT_EQ(p.b->minuut, c.minute);
      p.tw.run(1);
      EXPECT_EQ(p.b->minuut, c.minute + 1);
    }
  }
  // No filler in the other minutes.
  Playback p;
  ASSERT_TRUE(p.toMinute(16));
  EXPECT_EQ(p.b->commentary.type1, 0);
  // The clock has passed through minute 17 and its filler by now, so a type of 0 also shows that
  // the filler was cleared again.
  ASSERT_TRUE(p.toMinute(18));
  EXPECT_EQ(p.b->commentary.type1, 0);
  EXPECT_EQ(p.b->commentary.type2, 0);
}

// With lastminute 3 the clock still steps to 4, 120 frames after minute 3, but that step ends the
// playback instead of playing the goal placed there.
TEST(Playback, ThePlaybackEndsAfterTheLastMinuteAndTheEntryAfterItIsNeverSeen) {
  Playback p(false, 3);
  p.put(1, 4, event_kind::openPlayGoal);
  ASSERT_TRUE(p.toMinute(3));
  p.tw.run(119);
  EXPECT_TRUE(p.b->matchexperience);
  p.tw.run(1);
  EXPECT_EQ(p.b->minuut, 4);
  EXPECT_FALSE(p.b->matchexperience);
  EXPECT_TRUE(p.tw.playing(sound::Soundwhistle1));
  p.tw.run(1);
  EXPECT_EQ(p.tw.count(kind::metext), 0);
  p.tw.run(400);
  EXPECT_EQ(p.tw.count(kind::metext), 0);
  EXPECT_EQ(p.analytics.events, std::vector<std::string>{"Matchexperience:fully watched:1st half"});
  EXPECT_TRUE(p.tw.drewText("HALF TIME"));
}

// The tap ends the playback without a further frame; only the drawn text needs one. The analytics
// must hold the skip alone, without a "fully watched" beside it.
TEST(Playback, ATapSkipsToTheBoardAtOnce) {
  for (bool second : {false, true}) {
    Playback p(second, second ? 91 : 45);
    p.tw.globals().set(global::friendly, 1);
    p.b->final = 1;
    ASSERT_TRUE(p.toMinute(second ? 50 : 5));
    ASSERT_TRUE(p.tw.tapOn(kind::scoreboard));
    EXPECT_FALSE(p.b->matchexperience);
    // The global takes over the board's own final, which was set to 1 above.
    EXPECT_EQ(p.tw.globals().integer(global::final), 1);
    EXPECT_EQ(p.analytics.events,
              std::vector<std::string>{second ? "Matchexperience:skip:2nd half" : "Matchexperience:skip:1st half"});
    p.tw.run(1);
    EXPECT_TRUE(p.tw.drewText(second ? "FULL TIME" : "HALF TIME"));
  }
}

// The half does not end while the device is away, however long that lasts. The 360 frames are
// counted from the return, and the end reports neither a skip nor a full watch.
TEST(Playback, APauseInTheBackgroundEndsTheHalf360FramesAfterTheReturn) {
  Playback p(true, 91);
  p.tw.globals().set(global::friendly, 0);  // a level cup match: no countdown after a pause
  ASSERT_TRUE(p.toMinute(47));
  p.device.away = true;
  p.tw.run(500);
  EXPECT_TRUE(p.b->matchexperience);
  EXPECT_TRUE(p.b->background);
  EXPECT_TRUE(p.tw.drewText("LOSING CONNECTION! "));
  p.device.away = false;
  p.tw.run(359);
  EXPECT_TRUE(p.b->matchexperience);
  p.tw.run(1);
  EXPECT_FALSE(p.b->matchexperience);
  EXPECT_TRUE(p.analytics.events.empty());
  // A running countdown would need 16 steps of 60 frames, 960 in all, to set tapped. After 2000
  // frames time still stands at 15, so it never began.
  p.tw.run(2000);
  EXPECT_EQ(p.b->time, 15);
  EXPECT_FALSE(p.b->tapped);
}

// From 40 to 60 the bars need at least seven steps of 3, which fits easily into the 45 minutes; 90
// to 70 covers the way down and 50 to 50 a bar that should stay near its place.
TEST(Playback, TheConditionBarsStepAtMost3AMinuteTowardTheValuesAfterTheHalf) {
  const struct {
    double before, after;
  } cases[] = {{40, 60}, {90, 70}, {50, 50}};
  for (const auto& c : cases) {
    Playback p;
    // The profile already holds the values after the half, while the board's drawfit and drawmor
    // start from those before it.
    p.tw.first<PlayerData>()->fitness = c.after;
    p.tw.first<PlayerData>()->morale = c.after;
    p.b->drawfit = p.b->drawmor = c.before;
    double last = c.before;
    for (int m = 1; m <= 45; ++m) {
      ASSERT_TRUE(p.toMinute(m));
      EXPECT_LE(std::abs(p.b->drawfit - last), 3);
      EXPECT_EQ(p.b->drawmor, p.b->drawfit);  // the same step for both
      last = p.b->drawfit;
    }
    EXPECT_LE(std::abs(last - c.after), 3);
  }
}

TEST(Playback, ALevelCupMatchCountsDownToPenaltiesAndIsThenLeftByATap) {
  Playback p(true, 91);
  p.tw.globals().set(global::friendly, 0);
  // The screen a tap leads to once the board may be left.
  p.tw.globals().set(global::backroom, "Room2_mainmenu");
  p.b->final = 0;
  ASSERT_TRUE(p.toMinute(46));
  ASSERT_TRUE(p.tw.tapOn(kind::scoreboard));
  EXPECT_FALSE(p.b->matchexperience);
  p.tw.run(60);
  EXPECT_EQ(p.b->time, 14);
  p.tw.run(14 * 60);
  EXPECT_EQ(p.b->time, 0);
  EXPECT_FALSE(p.b->tapped);
  p.tw.run(60);
  EXPECT_TRUE(p.b->tapped);
  p.tw.run(10);
  // The shoot-out has begun: the board ignores taps until it has been played out.
  ASSERT_TRUE(p.tw.world().exists(kind::tiebreak));
  // This tap must change nothing: the screen is still the preparation a frame later.
  ASSERT_TRUE(p.tw.tapOn(kind::scoreboard));
  p.tw.run(1);
  EXPECT_EQ(p.tw.currentScreen(), "Room4_team_matchprep");
  ASSERT_TRUE(p.tw.runUntil(40000, [&] { return !p.tw.world().exists(kind::tiebreak); }));
  p.tw.run(2);
  // The board's goals were level before the shoot-out; they must differ now, or the match would
  // still have no winner.
  EXPECT_NE(p.b->team1goals, p.b->team2goals);
  ASSERT_TRUE(p.tw.tapOn(kind::scoreboard));
  p.tw.run(1);
  EXPECT_EQ(p.tw.currentScreen(), "Room2_mainmenu");
}

// The gift is dropped from minute 71 on, at most once a board, even when the first one is gone.
TEST(Playback, AGiftIsDroppedOnlyFromMinute71AndOnceABoard) {
  int boardsWithAGift = 0;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    std::vector<int> droppedAt;
    int* minute = nullptr;
    TestWorldOptions o;
    o.seed = seed;
    Playback p(true, 91, std::move(o));
    minute = &p.b->minuut;
    *minute = 66;  // the minutes before 67 draw nothing for the gift
    // Seeding again here makes the draws from minute 66 on depend on this seed alone, not on what
    // the set-up drew before.
    p.tw.world().svc().random->seed(seed);
    while (!p.b->ended && p.tw.runUntil(40000, [&] { return p.tw.world().exists(kind::special) || p.b->ended; })) {
      if (p.b->ended) break;
      droppedAt.push_back(*minute);
      // With the gift gone from the screen, only the board's own gifted mark can prevent a second
      // drop, and that is what the loop tests.
      p.tw.world().removeAll(kind::special);  // picked up at once: the screen holds no gift again
      p.tw.run(1);
    }
    ASSERT_LE(droppedAt.size(), 1u) << "seed " << seed;
    if (!droppedAt.empty()) {
      EXPECT_GT(droppedAt[0], 70) << "seed " << seed;
      EXPECT_TRUE(p.b->gifted);
      ++boardsWithAGift;
    }
  }
  EXPECT_GT(boardsWithAGift, 0) << "a chance of about a third a board: some of six boards get one";
}

}  // namespace
}  // namespace tovik::test
