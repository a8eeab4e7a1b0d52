// The bonus rewards: a bonus tapped at frame t is granted at t + 3 through the reward controller;
// free money every three hours on a fake clock, with its due file, reminder and kill safety; the
// undo of the last cup knock-out; the market speed-up; and the network watchdog with its overlay
// and its restart after five failed checks, never during a match.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "competitions/tourney_file.h"
#include "game/global_keys.h"
#include "market/due_time.h"
#include "market/market_fixture.h"
#include "match/booking_fixture.h"
#include "match/match_sim.h"
#include "match/result_booking.h"
#include "match/runsim_fixture.h"
#include "platform/analytics.h"
#include "platform/numbers.h"
#include "rewards/freemoney.h"
#include "rewards/retry.h"
#include "rewards/rewardcontroller.h"
#include "shell/nav_fixture.h"
#include "support/kill_points.h"

namespace tovik::test {
namespace {

constexpr char kShop[] = "Room_shopmain";

RewardController& watchdog(TestWorld& tw) { return *tw.first<RewardController>(); }
FreeMoney& freeMoney(TestWorld& tw) { return *tw.first<FreeMoney>(); }

const FileNotifications::Schedule& scheduled(TestWorld& tw) {
  return dynamic_cast<FileNotifications&>(tw.host().notifications()).scheduled();
}

// ------------------------------------------------------------------ request and dispatch

TEST(RewardController, ABonusTappedAtFrameTIsGrantedAtFrameTPlusThree) {
  struct Case {
    const char* screen;
    const char* button;
    std::function<bool(TestWorld&)> granted;
  };
  const std::vector<Case> cases = {
      {kShop, "freemoney", [](TestWorld& tw) { return club(tw).funds == 35000000; }},
      // The speed-up's grant asks the refresh button to cut its wait a frame later.
      {kMarket, "speeduptransfer",
       [](TestWorld& tw) { return refreshButton(tw).timer(RefreshTransferMarket::kCutRefreshWait) >= 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    TestWorld tw(marketWorld({}, {}, {{marketfile::kRefreshDue, "1000000000"}}));
    tw.clock().set(1000000000 - 3600);  // the market's refresh is pending for an hour
    openScreen(tw, c.screen);
    ASSERT_TRUE(tw.tapOn(c.button));  // frame t
    EXPECT_EQ(tw.globals().integer(global::reward), std::string(c.button) == "freemoney" ? 3 : 2);
    tw.run(1);
    EXPECT_FALSE(c.granted(tw)) << "t + 1";
    tw.run(1);
    EXPECT_FALSE(c.granted(tw)) << "t + 2";
    tw.run(1);
    EXPECT_TRUE(c.granted(tw)) << "t + 3";
  }
}

TEST(RewardController, TheLastCodeAskedForDecidesAndTapsBeforeTheGrantGrantOnce) {
  {
    TestWorld tw(navWorld());
    openScreen(tw, kShop);
    ASSERT_TRUE(tw.tapOn("freemoney"));
    tw.globals().set(global::reward, reward::kUndoLastLoss);  // another button asked after it
    tw.run(5);
    EXPECT_EQ(club(tw).funds, 10000000) << "the undo's owner is not on this screen";
    EXPECT_FALSE(freeMoney(tw).locked);
  }
  TestWorld tw(navWorld());
  openScreen(tw, kShop);
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(tw.tapOn("freemoney"));
  tw.run(5);
  EXPECT_EQ(club(tw).funds, 35000000);
}

// ------------------------------------------------------------------ free money

TEST(FreeMoney, AGrantPaysLocksForThreeHoursAndSetsTheTwelveHourReminder) {
  TestWorld tw(navWorld());
  openScreen(tw, kShop);
  tw.clock().advance(0.25);
  tw.host().fileAnalytics()->clear();
  ASSERT_TRUE(tw.tapOn("freemoney"));
  tw.run(3);
  const double now = tw.clock().now();
  EXPECT_EQ(club(tw).funds, 35000000);
  EXPECT_EQ(storedClub(tw).at("funds").integer(), 35000000);
  EXPECT_TRUE(freeMoney(tw).locked);
  ASSERT_TRUE(freeMoney(tw).click_time);
  EXPECT_NEAR(*freeMoney(tw).click_time, now + 10800, 0.02);
  const std::optional<double> stored = duetime::read(tw.storage(), FreeMoney::kBonusFile);
  ASSERT_TRUE(stored);
  EXPECT_NEAR(*stored, *freeMoney(tw).click_time, 1e-5) << "not rounded to whole seconds";
  EXPECT_FALSE(approxEq(*stored, std::nearbyint(*stored)));
  EXPECT_EQ(tw.host().fileAnalytics()->sent(), std::vector<std::string>{FreeMoney::kDefaultEvent});
  ASSERT_EQ(scheduled(tw).count("05"), 1u);
  const ScheduledNotification& reminder = scheduled(tw).at("05");
  EXPECT_EQ(reminder.delaySeconds, 43200);
  EXPECT_EQ(reminder.title, "Free money");
  EXPECT_EQ(reminder.message, "Daily bonus is waiting in the shop!");
  EXPECT_EQ(reminder.data, "");
  EXPECT_EQ(shownToast(tw), toastOf("WOOHOO! FREE MONEY", "25 MILLION ADDED TO YOUR BANK"));
  EXPECT_EQ(tw.count("money"), 1);
  // The screen opens again 5 frames after the grant, 8 after the tap.
  const std::uint64_t button = idOf(tw, "freemoney");
  tw.run(4);
  EXPECT_EQ(idOf(tw, "freemoney"), button);
  tw.run(1);
  EXPECT_NE(idOf(tw, "freemoney"), button);
  EXPECT_TRUE(freeMoney(tw).locked);
  tw.run(1);
  const bool countdown = tw.drewText("02:59:59") || tw.drewText("03:00:00");
  EXPECT_TRUE(countdown);
  EXPECT_TRUE(tw.drewText("NEXT BONUS"));
  EXPECT_TRUE(tw.drewSprite("Spr_freemoneyinactive"));
}

TEST(FreeMoney, StaysLockedForThreeHoursOnAFakeClockThenOpensAtACheck) {
  TestWorld tw(navWorld());
  openScreen(tw, kShop);
  ASSERT_TRUE(tw.tapOn("freemoney"));
  tw.run(10);
  const double due = *freeMoney(tw).click_time;
  // Taps while locked ask for nothing.
  tw.clock().set(due - 1);
  tw.run(FreeMoney::kCheckEvery);
  ASSERT_TRUE(freeMoney(tw).locked);
  ASSERT_TRUE(tw.tapOn("freemoney"));
  tw.run(5);
  EXPECT_EQ(club(tw).funds, 35000000);
  // Left and opened again a second and a half before the due time: still locked.
  openScreen(tw, "Room4_team");
  tw.clock().set(due - 1.5);
  openScreen(tw, kShop);
  EXPECT_TRUE(freeMoney(tw).locked);
  EXPECT_TRUE(tw.drewText("00:00:01"));
  // Once the clock reaches it, the next check opens the bonus.
  tw.clock().set(due);
  tw.run(FreeMoney::kCheckEvery);
  EXPECT_FALSE(freeMoney(tw).locked);
  ASSERT_TRUE(tw.tapOn("freemoney"));
  tw.run(3);
  EXPECT_EQ(club(tw).funds, 60000000);
}

TEST(FreeMoney, TheStoredDueTimeAtTheStart) {
  struct Case {
    const char* what;
    std::optional<std::string> line;  // none: no file; "+N": N seconds from now
    bool locked;
    std::optional<double> due;  // what the file holds afterwards, from now ("+N"); none: as it was
  };
  const double now = 1500000000;
  const std::vector<Case> cases = {
      {"no file", std::nullopt, false, std::nullopt},
      {"a malformed line", "soon", false, std::nullopt},
      {"an empty line", "", false, std::nullopt},
      {"ahead with decimals", "+3600.25", true, std::nullopt},
      {"passed", "-5", false, std::nullopt},
      {"beyond three hours (clock set back)", "+90000", true, 10800},
      {"exactly three hours", "+10800", true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorldOptions o = navWorld();
    o.clockStart = now;
    std::string line;
    if (c.line) {
      line = *c.line;
      if (!line.empty() && (line[0] == '+' || line[0] == '-'))
        line = due::format(now + *parseReal(line[0] == '+' ? line.substr(1) : line), false);
      o.files.emplace_back(FreeMoney::kBonusFile, line + "\n");
    }
    TestWorld tw(o);
    openScreen(tw, kShop);
    EXPECT_EQ(freeMoney(tw).locked, c.locked);
    if (c.due) {
      const std::optional<double> stored = duetime::read(tw.storage(), FreeMoney::kBonusFile);
      ASSERT_TRUE(stored);
      EXPECT_NEAR(*stored - tw.clock().now(), *c.due, 0.05);
    } else if (c.line) {
      EXPECT_EQ(tw.fileText(FreeMoney::kBonusFile), line + "\n") << "left as it was";
    } else {
      EXPECT_FALSE(tw.fileExists(FreeMoney::kBonusFile));
    }
  }
}

// A kill at any write of the grant, simulated: the funds reach the disk before the due time, so
// the bonus is in the stored funds or still there to take after the next start: never locked and
// lost.
TEST(FreeMoney, AKillDuringTheGrantNeverLosesALockedBonus) {
  atEveryWrite([] { return navWorld(); }, [](TestWorld& tw) { openScreen(tw, kShop); },
               [](TestWorld& tw) {
                 ASSERT_TRUE(tw.tapOn("freemoney"));
                 tw.run(3);
               },
               [](TestWorld& tw, bool whole) {
                 openScreen(tw, kShop);
                 const bool paid = club(tw).funds == 35000000;
                 const bool open = !freeMoney(tw).locked;
                 EXPECT_TRUE(paid || open);
                 if (whole) {
                   EXPECT_TRUE(paid);
                   EXPECT_FALSE(open);
                 }
               });
}

// ------------------------------------------------------------------ undo last loss

// A club at career level 2 in cup 3 (five stages), stage 1 already won.
StoredCareer inCupThree(std::int64_t stage) {
  StoredCareer c;
  c.club = {{"managerlevel", 2}, {"cuplevel", 3}, {"cupstage", Value(stage)}};
  c.tourney = stageResults({{1, "2 - 0"}, {2, "1 - 0"}});
  return c;
}

// The cup match of a stage played to this result, then the cup's room.
void playStage(TestWorld& tw, std::int64_t stage, std::int64_t own, std::int64_t theirs) {
  MatchSetup s;
  s.friendly = 0;
  s.cupstage = stage;
  openMatch(tw, s);
  tw.globals().set(global::score, std::to_string(own) + " - " + std::to_string(theirs));
  MatchSim sim;
  sim.team1goals = own;
  sim.team2goals = theirs;
  bookMatchResult(tw.world(), sim);
  openScreen(tw, "Room3_cup3");
}

TEST(UndoLastLoss, AfterAKnockOutInStageThreeTheStageComesBackAndTheResultsStayReset) {
  TestWorld tw(careerWith(inCupThree(3)));
  playStage(tw, 3, 0, 1);
  ASSERT_EQ(club(tw).cupstage, 1) << "knocked out";
  ASSERT_EQ(storedFile(tw, kTourneyFile), std::optional<ValueMap>(stageResults()));
  ASSERT_EQ(tw.count("retry"), 1);
  tw.host().fileAnalytics()->clear();
  ASSERT_TRUE(tw.tapOn("retry"));
  EXPECT_EQ(tw.first("retry")->tint, Color::rgb(77, 77, 77));
  tw.run(3);
  EXPECT_EQ(club(tw).cupstage, 3);
  EXPECT_EQ(storedClub(tw).at("cupstage").integer(), 3);
  EXPECT_EQ(storedFile(tw, kTourneyFile), std::optional<ValueMap>(stageResults())) << "not restored";
  EXPECT_EQ(tw.host().fileAnalytics()->sent(), std::vector<std::string>{Retry::kDefaultEvent});
  EXPECT_EQ(shownToast(tw), toastOf("YIihaaa! progress restored!", "Now go and win it this time!"));
  EXPECT_EQ(tw.count("retry"), 0);
  // Free and repeatable: after the next knock-out in that stage it is offered again.
  playStage(tw, 3, 1, 3);
  EXPECT_EQ(tw.count("retry"), 1);
}

TEST(UndoLastLoss, StandsOnlyAfterADefeatPastTheFirstStage) {
  struct Case {
    std::int64_t profileStage, lastMatchStage;
    bool offered;
  };
  for (const Case& c : {Case{1, 3, true}, Case{1, 2, true}, Case{3, 3, true}, Case{0, 0, true},
                        Case{1, 1, false}, Case{1, 0, false}, Case{4, 3, false}, Case{2, 1, false}}) {
    EXPECT_EQ(Retry::offered(c.profileStage, c.lastMatchStage), c.offered)
        << c.profileStage << " " << c.lastMatchStage;
  }
  // A won stage moves the profile past the stage played: no undo.
  TestWorld tw(careerWith(inCupThree(3)));
  playStage(tw, 3, 2, 0);
  EXPECT_EQ(club(tw).cupstage, 4);
  EXPECT_EQ(tw.count("retry"), 0);
  // At start-up no cup match was played.
  TestWorld fresh(careerWith(inCupThree(3)));
  openScreen(fresh, "Room3_cup3");
  EXPECT_EQ(fresh.count("retry"), 0);
}

// ------------------------------------------------------------------ the watchdog

TEST(Watchdog, FiveFailedChecksThreeHundredSixtyFramesApartRestartTheGame) {
  TestWorld tw(navWorld());
  openScreen(tw, kShop);
  tw.device().setConnected(false);
  // Wait for the first failed check; the connected ones come every 560 frames.
  ASSERT_TRUE(
      tw.runUntil(RewardController::kConnectedEvery + 1, [&] { return watchdog(tw).internetping == 1; }));
  EXPECT_EQ(watchdog(tw).internet, 1);
  for (int check = 2; check <= 4; ++check) {
    tw.run(RewardController::kOfflineEvery - 1);
    EXPECT_EQ(watchdog(tw).internetping, check - 1) << "not before";
    EXPECT_TRUE(tw.drewText(RewardController::kOfflineLine1));
    EXPECT_TRUE(tw.drewText(RewardController::kOfflineLine2));
    tw.run(1);
    EXPECT_EQ(watchdog(tw).internetping, check);
    EXPECT_EQ(tw.currentScreen(), kShop);
  }
  const std::uint64_t controller = idOf(tw, "rewardcontroller");
  tw.run(RewardController::kOfflineEvery);
  EXPECT_EQ(tw.currentScreen(), "Room0_loadscreen") << "the game starts anew";
  EXPECT_NE(idOf(tw, "rewardcontroller"), controller);
  EXPECT_EQ(watchdog(tw).internetping, 0);
}

TEST(Watchdog, AConnectedCheckStartsTheCountAgainAndANavigationMovesTheNextCheck) {
  TestWorld tw(navWorld());
  openScreen(tw, kShop);
  tw.device().setConnected(false);
  ASSERT_TRUE(
      tw.runUntil(RewardController::kConnectedEvery + 1, [&] { return watchdog(tw).internetping == 1; }));
  tw.run(RewardController::kOfflineEvery * 3);
  ASSERT_EQ(watchdog(tw).internetping, 4);
  tw.device().setConnected(true);
  tw.run(RewardController::kOfflineEvery);
  EXPECT_EQ(watchdog(tw).internetping, 0);
  EXPECT_EQ(watchdog(tw).internet, 0);
  tw.run(1);
  EXPECT_FALSE(tw.drewText(RewardController::kOfflineLine1));
  // Offline again: the count starts from 1, and a menu button's screen change checks 10 frames
  // after the change.
  tw.device().setConnected(false);
  tw.run(kMenuBuilt);
  ASSERT_TRUE(tw.tapOn("teambutton"));
  tw.run(2 + 9);  // the change 2 frames after the tap, the check 10 after it
  EXPECT_EQ(watchdog(tw).internetping, 0);
  tw.run(1);
  EXPECT_EQ(watchdog(tw).internetping, 1);
  EXPECT_EQ(tw.currentScreen(), "Room4_team");
}

TEST(Watchdog, AMatchIsUnderWayOnTheMatchScreenOrWhileTheSettingsMarkOne) {
  struct Case {
    const char* screen;
    int playing;
    bool underWay;
  };
  for (const Case& c :
       {Case{"Room4_team_matchprep", 1, true}, Case{"Room4_team_matchprep", 2, true},
        Case{"Room3_cupselect", 2, true}, Case{"Room2_mainmenu", 3, true}, Case{"Room3_cup", 4, true},
        Case{"Room3_cupselect", 1, false}, Case{"Room2_mainmenu", 1, false}}) {
    TestWorld tw(navWorld({}, {{kProfileSection, "playing", c.playing}}));
    tw.world().gotoScreen(c.screen);
    EXPECT_EQ(RewardController::matchUnderWay(tw.world()), c.underWay) << c.screen << " " << c.playing;
  }
}

TEST(Watchdog, NoRestartOnTheMatchScreenTheRestartComesAtTheFirstFailedCheckAfterIt) {
  TestWorld tw(navWorld());
  openMatch(tw);
  tw.device().setConnected(false);
  // Before a kick-off and in the half-time break the match screen runs the watchdog (the playback
  // of a half stands it still): however long the connection stays away, the match goes on under
  // the overlay.
  tw.run(RewardController::kConnectedEvery + RewardController::kOfflineEvery * 6);
  EXPECT_GE(watchdog(tw).internetping, 6);
  EXPECT_EQ(watchdog(tw).internet, 1);
  EXPECT_EQ(tw.currentScreen(), "Room4_team_matchprep");
  openScreen(tw, "Room3_cupselect");
  ASSERT_TRUE(tw.runUntil(RewardController::kOfflineEvery + 1,
                          [&] { return tw.currentScreen() == "Room0_loadscreen"; }));
}

}  // namespace
}  // namespace tovik::test
