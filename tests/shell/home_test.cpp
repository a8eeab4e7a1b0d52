// The home screen's panel and notice panel: the five first tasks, each turning "DONE" as the
// manager does it, the cash-in button that leads to the help room until all five are done and then
// pays the 50,000,000 bonus once, the career statistics after it; claims waiting or one of Tovik's
// tips, and where a tap on the notice leads.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/screens.h"
#include "market/claim_queue.h"
#include "match/booking_fixture.h"
#include "match/kinds.h"
#include "match/match_sim.h"
#include "match/result_booking.h"
#include "match/runsim_fixture.h"
#include "platform/analytics.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "shell/home/claimtutorial.h"
#include "shell/home/homeui.h"
#include "shell/home/noticepanel.h"
#include "shell/kinds.h"
#include "shell/nav_fixture.h"
#include "squad/squad_fixture.h"
#include "support/kill_points.h"

namespace tovik::test {
namespace {

// The screen's name as openScreen takes it and currentScreen gives it back.
constexpr char kHome[] = "Room2_mainmenu";

// Dereferenced unchecked, so the home screen must be open. Fetch it anew after a restart of the
// screen, which builds another panel.
HomeUI& panel(TestWorld& tw) { return *tw.first<HomeUI>(); }
// A pointer, not a reference, because null is a valid answer: once the bonus is claimed the home
// screen has no cash-in button.
ClaimTutorial* cashIn(TestWorld& tw) { return tw.first<ClaimTutorial>(); }
NoticePanel& notice(TestWorld& tw) { return *tw.first<NoticePanel>(); }

// Stored settings for a manager who has done the tasks in keys, each written as 1. Tasks left out
// are not stored at all rather than stored as 0. With claimed set, the key that locks the bonus is
// stored too.
StoredSettings tasksDone(std::vector<const char*> keys, bool claimed = false) {
  StoredSettings s;
  for (const char* k : keys) s.emplace_back(kProfileSection, k, 1);
  if (claimed) s.emplace_back(kProfileSection, kTasksClaimedKey, 1);
  return s;
}
const std::vector<const char*> kAllFive = {"tutorial1", "tutorial2", "tutorial3", "tutorial4", "tutorial5"};

// ------------------------------------------------------------------ the checklist

TEST(HomePanel, ANewManagerSeesFiveTasksToDoAndAHalfSeenWayToTheHelpRoom) {
  TestWorld tw(navWorld());
  // A squad rating standing on the home screen waits for the bonus.
  if (!tw.world().kindExists(kind::teamrating)) tw.world().registerKind<Probe>(kind::teamrating);
  // Puts a squad rating on the home screen so that its absence proves something: it was placed
  // there, and the count of 0 below means the screen dropped it while the bonus is unclaimed.
  tw.world().extendScreen(kHome, {{kind::teamrating, 0, 0, {}}});
  openScreen(tw, kHome);
  EXPECT_EQ(tw.count(kind::teamrating), 0);
  EXPECT_FALSE(panel(tw).claimed);
  EXPECT_EQ(panel(tw).donecount, 0);
  // The leading blanks belong to the status text and differ by task: 0, 19, 6, 2 and 3. They are
  // the blanks of kTasks, so a change there has to be made here as well.
  const std::vector<std::string> statuses = {"TO DO", std::string(19, ' ') + "TO DO", "      TO DO",
                                             "  TO DO", "   TO DO"};
  for (int i = 0; i < kFirstTasks; ++i) {
    EXPECT_EQ(panel(tw).status[static_cast<std::size_t>(i)], statuses[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(tw.drewText(kTasks[static_cast<std::size_t>(i)].line)) << i;
  }
  EXPECT_TRUE(tw.drewText("BANK AN EASY 50 MILLION!"));
  EXPECT_TRUE(tw.drewText("TAP FOR HELP"));
  ASSERT_NE(cashIn(tw), nullptr);
  EXPECT_FALSE(cashIn(tw)->claimable);
  tw.run(120);
  EXPECT_EQ(cashIn(tw)->tint, colors::white) << "no blinking before all five are done";
  // With tasks still to do the button is a way to the help room and pays nothing.
  ASSERT_TRUE(tw.tapOn("claimtutorial"));
  EXPECT_EQ(tw.currentScreen(), "Room2_tutorial2");
  EXPECT_EQ(tw.count("transition2"), 0) << "straight in, without the screen-change effect";
}

// Each task turns "DONE" where the manager does it, shown the next time the home screen opens.
struct TaskCase {
  // Counted from 1, like the tutorial keys; the panel's status array counts from 0, so task 2 is
  // status[1].
  int task;  // 1..5
  // Becomes the end of the test's name, so it must be unique and made of letters and digits only.
  const char* what;
  // Does the task on a running world and may leave any screen open; the test opens the home screen
  // itself afterwards.
  std::function<void(TestWorld&)> doIt;
};

void saveAName(TestWorld& tw) {
  openScreen(tw, kHome);
  tw.run(kMenuBuilt);
  ASSERT_TRUE(tw.tapOn("managerbutton"));
  // The entry opens with the current name already typed in. Without clearing it the new text would
  // be added to the old name.
  tw.device().typed().clear();
  tw.device().typeText("Rudi");
  // One frame for the entry to take in the typed text before Enter, since Enter on an unchanged
  // name saves nothing.
  tw.run(1);
  tw.device().pressEnter();
  // Enter is seen in the first frame, the save is confirmed in the second and the name stored in
  // the third; the fourth is to spare.
  tw.run(4);
}

void sellAPlayer(TestWorld& tw) {
  openSquad(tw);
  // The sell button comes with the card's popup, so the card has to be tapped first.
  ASSERT_TRUE(tw.tapOn("playercard14"));
  ASSERT_TRUE(tw.tapOn("sellplayer"));
  tw.run(10);
}

void changeTheFormation(TestWorld& tw) {
  openSquad(tw);
  ASSERT_TRUE(tw.tapOn("formationbutton541"));
  tw.run(10);
}

void holdATeamTalk(TestWorld& tw) {
  // What the team talk on the match-preparation screen stores.
  tw.storage().writeNumber(kProfileSection, "tutorial4", 1);
}

void playACupMatch(TestWorld& tw) {
  MatchSetup s;
  // Not a friendly, and at a cup stage: together these make it the cup match the fifth task asks
  // for.
  s.friendly = 0;
  s.cupstage = 1;
  openMatch(tw, s);
  // A 0-2 defeat on purpose: the task is done by playing a cup match, not by winning it.
  MatchSim lost;
  lost.team1goals = 0;
  lost.team2goals = 2;
  bookMatchResult(tw.world(), lost);
  tw.run(1);
}

class FirstTask : public ::testing::TestWithParam<TaskCase> {};

// Does one task, then checks all five statuses, so an action that also marked another task as done
// would fail here.
TEST_P(FirstTask, TurnsDoneOnTheHomePanelOnceDone) {
  const TaskCase& c = GetParam();
  TestWorld tw(navWorld({{"cuplevel", 1}}));
  c.doIt(tw);
  openScreen(tw, kHome);
  for (int i = 1; i <= kFirstTasks; ++i) {
    const auto n = static_cast<std::size_t>(i - 1);
    // The blanks stay in front whichever word follows: the second task reads 19 blanks and "TO
    // DO", then 19 blanks and "DONE".
    const std::string want =
        std::string(static_cast<std::size_t>(kTasks[n].blanks), ' ') + (i == c.task ? "DONE" : "TO DO");
    EXPECT_EQ(panel(tw).status[n], want) << "task " << i;
  }
  EXPECT_EQ(panel(tw).donecount, 1);
  EXPECT_FALSE(cashIn(tw)->claimable);
}

INSTANTIATE_TEST_SUITE_P(Home, FirstTask,
                         ::testing::Values(TaskCase{1, "name", saveAName}, TaskCase{2, "sale", sellAPlayer},
                                           TaskCase{3, "formation", changeTheFormation},
                                           TaskCase{4, "talk", holdATeamTalk},
                                           TaskCase{5, "cupmatch", playACupMatch}),
                         [](const auto& info) { return std::string(info.param.what); });

// The value must be exactly 1. Of 1, 7, -1, 1 and 0.5 two count; a check for "not zero" would give
// 5, and one for "above zero" 4.
TEST(HomePanel, OnlyAStoredOneCountsAsDone) {
  TestWorld tw(navWorld({}, {{kProfileSection, "tutorial1", 1},
                             {kProfileSection, "tutorial2", 7},
                             {kProfileSection, "tutorial3", -1},
                             {kProfileSection, "tutorial4", 1},
                             {kProfileSection, "tutorial5", 0.5}}));
  openScreen(tw, kHome);
  EXPECT_EQ(panel(tw).donecount, 2);
  EXPECT_FALSE(cashIn(tw)->claimable);
}

TEST(HomePanel, FourTasksDoneStillLeadToTheHelpRoom) {
  // Only tutorial4 is missing, so one open task is enough to hold the bonus back.
  TestWorld tw(navWorld({}, tasksDone({"tutorial1", "tutorial2", "tutorial3", "tutorial5"})));
  openScreen(tw, kHome);
  EXPECT_EQ(panel(tw).donecount, 4);
  ASSERT_TRUE(tw.tapOn("claimtutorial"));
  EXPECT_EQ(tw.currentScreen(), "Room2_tutorial2");
  // The starting funds, untouched by the tap.
  EXPECT_EQ(club(tw).funds, 10000000);
}

TEST(HomePanel, AllFiveDoneBlinkYellowEveryThirtyFrames) {
  TestWorld tw(navWorld({}, tasksDone(kAllFive)));
  openScreen(tw, kHome);
  ASSERT_TRUE(cashIn(tw)->claimable);
  std::vector<bool> yellow;
  // One look per blink period, so each look falls after one more switch of the tint: yellow first,
  // then back, and so on.
  for (int k = 0; k < 4; ++k) {
    tw.run(ClaimTutorial::kBlinkEvery);
    yellow.push_back(cashIn(tw)->tint == Color::rgb(255, 255, 0));
  }
  EXPECT_EQ(yellow, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(tw.drewText("TAP FOR HELP")) << "the cash-in picture instead";
  EXPECT_TRUE(tw.drewSprite("spr_home_cashin"));
}

TEST(HomePanel, TheBonusIsPaidOnceAndTheHomeScreenOpensOnTheStatistics) {
  TestWorld tw(navWorld({}, tasksDone(kAllFive)));
  if (!tw.world().kindExists(kind::teamrating)) tw.world().registerKind<Probe>(kind::teamrating);
  tw.world().extendScreen(kHome, {{kind::teamrating, 0, 0, {}}});
  openScreen(tw, kHome);
  ASSERT_EQ(tw.count(kind::teamrating), 0);
  // Drops the events sent while the screen opened, so that the list checked below holds the
  // cash-in's alone.
  tw.host().fileAnalytics()->clear();
  // The restart opens the same screen under the same name; only a new id shows that it was built
  // again.
  const std::uint64_t screen = idOf(tw, "homeUI");
  ASSERT_TRUE(tw.tapOn("claimtutorial"));
  ASSERT_TRUE(tw.tapOn("claimtutorial"));  // a second tap before the home screen opens again
  // 10,000,000 at the start plus one bonus. Had the second tap counted too, it would be
  // 110,000,000, with a second event and a second explosion.
  EXPECT_EQ(club(tw).funds, 60000000);
  EXPECT_EQ(storedClub(tw).at("funds").integer(), 60000000) << "on disk with the lock";
  EXPECT_EQ(storedSetting(tw, kTasksClaimedKey), 1);
  EXPECT_EQ(tw.host().fileAnalytics()->sent(), std::vector<std::string>{"tutorial:claim:bonus"});
  EXPECT_EQ(shownToast(tw), toastOf("You completed all challenges.", "THAT'S 50 MILLION TO THA BANK!"));
  EXPECT_EQ(tw.count("transition2"), 1);
  ASSERT_EQ(tw.count("explosion"), 1);
  EXPECT_EQ(tw.first("explosion")->y, cashIn(tw)->y - 150);
  EXPECT_EQ(tw.currentScreen(), kHome);

  // One frame less than the delay, because the second tap has already taken one.
  tw.run(ClaimTutorial::kRestartDelay - 1);  // the restart 10 frames after the first tap
  ASSERT_NE(idOf(tw, "homeUI"), screen);
  EXPECT_TRUE(panel(tw).claimed);
  EXPECT_EQ(cashIn(tw), nullptr);
  EXPECT_EQ(tw.count(kind::teamrating), 1) << "the squad rating is back";
  // The objects of the new screen can be counted at once, but its texts are there to check only
  // after a frame has drawn them.
  tw.run(1);
  EXPECT_TRUE(tw.drewText("CAREER STATISTICS"));
  EXPECT_FALSE(tw.drewText("BANK AN EASY 50 MILLION!"));
  // Opened again later: still the statistics, no second bonus.
  openScreen(tw, "Room4_team");
  // Leaving and coming back builds the panel from the stored flag, so this shows that the lock
  // lasts beyond the restart.
  openScreen(tw, kHome);
  EXPECT_EQ(cashIn(tw), nullptr);
  EXPECT_EQ(club(tw).funds, 60000000);
}

// A kill at any write of the cash-in, simulated: from that write on nothing reaches the disk. The
// funds are written before the flag that locks the bonus, so after the next start the bonus is in
// the stored funds or can still be claimed: never locked and lost.
TEST(HomePanel, AKillDuringTheCashInNeverLosesTheBonus) {
  // In order: the world to start from, the steps before the cash-in, the cash-in whose writes are
  // cut off one after another, and the check on the stored state.
  atEveryWrite([] { return navWorld({}, tasksDone(kAllFive)); }, [](TestWorld& tw) { openScreen(tw, kHome); },
               [](TestWorld& tw) {
                 ASSERT_TRUE(tw.tapOn("claimtutorial"));
                 tw.run(2);  // and the profile's full save a frame later
               },
               [](TestWorld& tw, bool whole) {
                 openScreen(tw, kHome);
                 const bool paid = club(tw).funds == 60000000;
                 const bool stillToClaim = cashIn(tw) && cashIn(tw)->claimable;
                 // Both may be true at once: a kill after the funds are written but before the
                 // flag leaves the bonus paid and still open to claim. Only neither being true
                 // means it was lost.
                 EXPECT_TRUE(paid || stillToClaim);
                 if (whole) {
                   // With every write on disk the looser rule is not enough: the bonus must be
                   // paid and locked.
                   EXPECT_TRUE(paid);
                   EXPECT_FALSE(stillToClaim);
                 }
               });
}

// ------------------------------------------------------------------ the statistics

TEST(HomePanel, TheStatisticsShowTheCareerAndTheSquadValueInMillions) {
  // The numbers all differ on screen, so two swapped columns cannot pass unnoticed.
  TestWorld tw(navWorld({{"won", 7}, {"lost", 4}}, {{kProfileSection, kTasksClaimedKey, 1},
                                                    {kProfileSection, "draws", 2},
                                                    {kProfileSection, "gf", 31},
                                                    {kProfileSection, "ga", 17},
                                                    {kProfileSection, "wnp", 3},
                                                    {kProfileSection, "lnp", 1}}));
  openScreen(tw, kHome);
  // Set on the open screen, hence the frame that follows to draw it. 12,750,000 shows as "12M":
  // the panel cuts to whole millions and does not round up to 13.
  club(tw).squadvalue = 12750000;
  tw.run(1);
  // Matches played count wins, draws and losses, never the shoot-outs on top.
  EXPECT_EQ(club(tw).totalplayed, 13);
  // The places below are written for a middle of 650 and moved by 88 to 738, so the column at 448
  // is looked for at 536.
  const double dx = 738 - 650;  // the columns lie on the panel's middle
  // Finds a text by its place as well as its words, because a bare "7" or "1" could also be drawn
  // elsewhere on the screen. Null if it is not there.
  auto drawnAt = [&](const std::string& text, double x, double y) -> const DrawnText* {
    for (const DrawnText& t : tw.canvas().texts())
      if (t.text == text && approxEq(t.x, x + dx) && approxEq(t.y, y)) return &t;
    return nullptr;
  };
  // Top row: matches played and squad value. Middle row: won, drawn, lost. Bottom row: goals for,
  // shoot-outs won, shoot-outs lost, goals against.
  const std::vector<std::tuple<std::string, double, double>> want = {
      {"13", 650, 325}, {"12M", 855, 325}, {"7", 448, 402}, {"2", 650, 402}, {"4", 855, 402},
      {"31", 448, 483}, {"3", 597, 483},   {"1", 707, 483}, {"17", 855, 483}};
  for (const auto& [text, x, y] : want) {
    const DrawnText* t = drawnAt(text, x, y);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_EQ(t->color, Color::rgb(0, 148, 209)) << text;
  }
}

// ------------------------------------------------------------------ the notice panel

struct NoticeCase {
  const char* what;
  std::optional<std::vector<std::pair<std::string, std::string>>> queue;  // none: no claimplayers.dat
  bool claims;
};

// A complete queue file: slots p1 to p16 and the count, all "0", with the given keys written over
// them. That makes 17 keys, the same number the game gives a queue it makes itself.
ValueMap queueOf(const std::vector<std::pair<std::string, std::string>>& keys) {
  ValueMap m;
  for (int p = 1; p <= 16; ++p) m["p" + std::to_string(p)] = "0";
  m["claimable"] = "0";
  for (const auto& [k, v] : keys) m[k] = v;
  return m;
}

class Notice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(Notice, ShowsClaimsOrATipAndLeadsThere) {
  const NoticeCase& c = GetParam();
  TestWorldOptions o = navWorld();
  // The file must be in place before the world is made. Without a queue in the case nothing is
  // written, and the game starts with the file missing.
  if (c.queue) o.files.emplace_back(claimfile::kQueue, Storage::encodeMap(queueOf(*c.queue)));
  TestWorld tw(o);
  openScreen(tw, kHome);
  EXPECT_EQ(notice(tw).claimable, c.claims);
  if (c.claims) {
    EXPECT_TRUE(notice(tw).tip.empty());
    EXPECT_TRUE(tw.drewText("PLAYERS TO CLAIM!"));
    EXPECT_TRUE(tw.drewSprite("spr_notice_claim"));
  } else {
    // The tip is drawn at random, so the test can only ask that it is one of the list.
    EXPECT_NE(std::find(kTips.begin(), kTips.end(), notice(tw).tip), kTips.end());
    EXPECT_TRUE(tw.drewText("TOVIKS WISDOM"));
    EXPECT_TRUE(tw.drewText(notice(tw).tip));
    EXPECT_TRUE(tw.drewSprite("spr_notice_tips"));
  }
  // A missing queue is made with its seventeen keys empty.
  EXPECT_EQ(tw.storage().loadMap(claimfile::kQueue)->size(), 17u);
  tw.globals().set("popup", 1);  // the notice takes its tap whatever the flag holds
  ASSERT_TRUE(tw.tapOn("noticepanel"));
  // Claims lead to the claim screen, a tip to the help room.
  EXPECT_EQ(tw.currentScreen(), c.claims ? "Room6_claimplayerX" : "Room2_tutorial2");
  EXPECT_EQ(tw.count("transition2"), 1);
}

// What decides is a number in a slot, not the stored count: "claimable" at 2 with all slots at "0"
// still shows a tip. The last slot is looked at as well as the first, and "205.0" counts as a
// number.
INSTANTIATE_TEST_SUITE_P(
    Home, Notice,
    ::testing::Values(NoticeCase{"NoQueueFile", std::nullopt, false},
                      NoticeCase{"Slot16Holds204",
                                 std::vector<std::pair<std::string, std::string>>{{"p16", "204"}}, true},
                      NoticeCase{"ClaimedSlotBackToZero",
                                 std::vector<std::pair<std::string, std::string>>{{"p16", "0"}}, false},
                      NoticeCase{"ACountWithEmptySlots",
                                 std::vector<std::pair<std::string, std::string>>{{"claimable", "2"}}, false},
                      NoticeCase{"AFirstSlotNumber",
                                 std::vector<std::pair<std::string, std::string>>{{"p1", "205.0"}}, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(NoticePanel, EveryVisitDrawsANewTipAndAllFourteenComeAboutEqually) {
  TestWorld tw(navWorld());
  std::map<std::string, int> seen;
  constexpr int kVisits = 2800;
  openScreen(tw, kHome);
  const std::uint64_t shown = idOf(tw, "noticepanel");
  openScreen(tw, kHome);
  EXPECT_NE(idOf(tw, "noticepanel"), shown) << "built anew at every visit";
  // The panel each visit makes, without the rest of the screen.
  for (int v = 0; v < kVisits; ++v) {
    // Making only the panel keeps thousands of draws quick; each is destroyed again so that they
    // do not pile up in the world.
    Component* panel = tw.world().create(kind::noticepanel, 0, 0);
    ++seen[dynamic_cast<NoticePanel*>(panel)->tip];
    panel->destroy();
  }
  // Each tip came up at least once, and no text outside the list did.
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kTipCount));
  for (const auto& [tip, n] : seen) {
    // 2800 visits over 14 tips make 200 each on average, and a count must lie strictly between 100
    // and 300. Chance alone strays by about 14, so an even draw practically never fails here.
    EXPECT_GT(n, kVisits / kTipCount / 2) << tip;
    EXPECT_LT(n, kVisits / kTipCount * 3 / 2) << tip;
  }
}

}  // namespace
}  // namespace tovik::test
