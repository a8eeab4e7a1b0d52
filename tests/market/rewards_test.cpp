// The rewards popup after a won match: its timeline, its three views (a stage or friendly win, a
// completed cup, a completed cup with a reward player), the close with the money flight or the
// way to the claim screen, and its life across the screen changes after a won final with the
// global `popup` held all that time.
#include <gtest/gtest.h>

#include "competitions/tourney1.h"
#include "market/claims_fixture.h"
#include "market/rewards.h"
#include "match/half_simulation.h"
#include "match/match_sim.h"
#include "match/opponent.h"
#include "match/scoreboard.h"
#include "sound/sounds.h"

namespace tovik::test {
namespace {

Rewards* popupOf(TestWorld& tw) { return tw.first<Rewards>(); }

struct Win {
  const char* backroom;
  ClubChanges club;             // the profile as the booking left it
  const char* playerreward = "0";
  std::int64_t matchreward = 0;
  StoredSettings settings = {};
};

// The game on the match's own room with the booking's results in place, the won match just left.
TestWorld* startWin(std::unique_ptr<TestWorld>& holder, const Win& win) {
  holder = std::make_unique<TestWorld>(navWorld(win.club, win.settings));
  TestWorld& tw = *holder;
  openScreen(tw, "Room4_team_matchprep");
  tw.globals().set(global::playerreward, win.playerreward);
  tw.globals().set(global::matchreward, static_cast<double>(win.matchreward));
  leaveWonMatch(tw, win.backroom);
  return &tw;
}

const Win kStageWin{"Room3_cup", {{profile_key::cuplevel, 1}, {profile_key::cupstage, 3}, {profile_key::managerlevel, 1}}};
const Win kFriendlyWin{"Room3_cupselect", {{profile_key::managerlevel, 1}}, "0", 5000000};
// The final of the third cup, won: the booking raised the career level to 4 and moved the stage
// past the last one.
const ClubChanges kThirdCupWon = {{profile_key::cuplevel, 3}, {profile_key::cupstage, 6}, {profile_key::managerlevel, 4}};
const Win kFinalWin{"Room3_cup3", kThirdCupWon};
const Win kFinalWithPlayer{"Room3_cup3", kThirdCupWon, "204"};

TEST(Rewards, NothingShowsNorTakesATapBeforeFrameTwentyOne) {
  std::unique_ptr<TestWorld> h;
  TestWorld& tw = *startWin(h, kStageWin);
  Rewards* r = popupOf(tw);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(tw.globals().num(global::popup), 1);
  tw.run(10);
  ASSERT_TRUE(tw.tapOn(kind::rewards));
  EXPECT_EQ(r->timer(Rewards::kClose), -1);
  tw.run(8);  // 19 frames after it was made
  EXPECT_TRUE(tw.drewSprite("spr_dim"));
  EXPECT_FALSE(tw.drewText("WIN BONUS"));
  EXPECT_FALSE(tw.playing(sound::Soundwin));
  tw.run(1);  // 20
  EXPECT_TRUE(tw.playing(sound::Soundwin));
  EXPECT_FALSE(r->draw);
  EXPECT_FALSE(tw.drewText("WIN BONUS"));
  tw.run(1);  // 21
  EXPECT_TRUE(r->draw);
  EXPECT_TRUE(tw.drewText("WIN BONUS"));
}

struct View {
  const char* what;
  Win win;
  std::vector<std::string> shown;
  std::vector<std::string> notShown;
  const char* background;
  bool trumpet;
};

void PrintTo(const View& v, std::ostream* os) { *os << v.what; }

class RewardsView : public ::testing::TestWithParam<View> {};

TEST_P(RewardsView, ShowsWhatTheWinBrought) {
  const View& v = GetParam();
  std::unique_ptr<TestWorld> h;
  TestWorld& tw = *startWin(h, v.win);
  tw.run(Rewards::kShowAt + 1);
  for (const std::string& s : v.shown) EXPECT_TRUE(tw.drewText(s) || tw.drewSprite(s)) << s;
  for (const std::string& s : v.notShown) EXPECT_FALSE(tw.drewText(s) || tw.drewSprite(s)) << s;
  EXPECT_EQ(popupOf(tw)->background, v.background);
  EXPECT_TRUE(tw.drewSprite(v.background));
  EXPECT_EQ(tw.playing(sound::Soundwintrumpet), v.trumpet);
}

INSTANTIATE_TEST_SUITE_P(
    Wins, RewardsView,
    ::testing::Values(
        View{"stage", kStageWin, {"WIN BONUS", "6.50 MILLION", "TAP TO CLOSE "},
             {"TOURNAMENT PRIZE", "EXTRA REWARD", "TAP TO CLAIM ", "Spr_rewards2"}, "spr_rewards", false},
        View{"friendly", kFriendlyWin, {"WIN BONUS", "5000000", "TAP TO CLOSE "},
             {"TOURNAMENT PRIZE", "9 MILLION", "EXTRA REWARD"}, "spr_rewards", false},
        View{"final", kFinalWin, {"TOURNAMENT PRIZE", "60 MILLION", "WIN BONUS", "15 MILLION", "PELLO CUP",
                                  "spr_trophy", "spr_tovik", "TAP TO CLOSE "},
             {"EXTRA REWARD", "TAP TO CLAIM "}, "Spr_rewards2", true},
        View{"finalWithPlayer", kFinalWithPlayer, {"TOURNAMENT PRIZE", "60 MILLION", "EXTRA REWARD", "Spr_player_204",
                                                   "45", "D", "Fedor Kalits", "TAP TO CLAIM "},
             {"TAP TO CLOSE ", "spr_tovik"}, "Spr_rewards2", true}),
    [](const ::testing::TestParamInfo<View>& i) { return std::string(i.param.what); });

TEST(Rewards, TheRewardPlayersLinesAreLightGreen) {
  std::unique_ptr<TestWorld> h;
  TestWorld& tw = *startWin(h, kFinalWithPlayer);
  tw.run(Rewards::kShowAt + 1);
  for (const char* s : {"EXTRA REWARD", "TAP TO CLAIM "}) {
    const auto& texts = tw.canvas().texts();
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [&](const DrawnText& t) { return t.text == s && t.color == Color::rgb(178, 255, 178); }),
              texts.end())
        << s;
  }
}

// A tap closes 5 frames later (a second tap counts from itself): the flag goes, the money flies, the
// win sound is cut and the cash sound plays; the manager stays where the match led back to.
TEST(Rewards, ATapClosesWithTheMoneyFlight) {
  std::unique_ptr<TestWorld> h;
  TestWorld& tw = *startWin(h, kFriendlyWin);
  tw.run(Rewards::kShowAt + 1);
  ASSERT_TRUE(tw.playing(sound::Soundwin));
  ASSERT_TRUE(tw.tapOn(kind::rewards));
  EXPECT_FALSE(tw.playing(sound::Soundwin));
  EXPECT_TRUE(tw.playing(sound::Soundcash));
  tw.run(3);
  ASSERT_TRUE(tw.tapOn(kind::rewards));
  tw.run(Rewards::kCloseDelay - 1);
  EXPECT_NE(popupOf(tw), nullptr);
  EXPECT_EQ(tw.globals().num(global::popup), 1);
  tw.run(1);
  EXPECT_EQ(popupOf(tw), nullptr);
  EXPECT_EQ(tw.globals().num(global::popup), 0);
  EXPECT_TRUE(tw.world().exists(kind::money));
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), "Room3_cupselect");
}

TEST(Rewards, WithSoundEffectsOffNothingPlays) {
  Win quiet = kFinalWin;
  quiet.settings = {{"profile data", "sfx", 1}};
  std::unique_ptr<TestWorld> h;
  TestWorld& tw = *startWin(h, quiet);
  for (int f = 0; f < Rewards::kShowAt + 2; ++f) {
    tw.run(1);
    for (const char* s : {sound::Soundwin, sound::Soundwintrumpet}) EXPECT_FALSE(tw.playing(s)) << s << " " << f;
  }
  ASSERT_TRUE(tw.tapOn(kind::rewards));
  EXPECT_FALSE(tw.playing(sound::Soundcash));
}

// A won final that queued a reward player: the tap leads on to the claim screen, where his card
// waits, and `playerreward` is back at "0".
TEST(Rewards, AWonFinalWithARewardPlayerLeadsToTheClaimScreen) {
  std::unique_ptr<TestWorld> h;
  TestWorld& tw = *startWin(h, kFinalWithPlayer);
  queueRewardPlayer(tw.world(), 204);
  tw.run(Rewards::kShowAt + 1);
  ASSERT_TRUE(tw.tapOn(kind::rewards));
  tw.run(Rewards::kCloseDelay);
  EXPECT_EQ(tw.globals().text(global::playerreward), "0");
  EXPECT_EQ(tw.globals().num(global::popup), 0);
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), kClaimScreen);
  EXPECT_TRUE(tw.world().exists(kind::money));
  ASSERT_EQ(claimCards(tw).size(), 1u);
  EXPECT_EQ(claimCards(tw)[0]->playernumber, 204);
}

// After a won final the cup's room passes on to the cup-select screen (the friendlies' figures)
// one frame after it opens: the popup lives on across both changes, shows the cup it was won
// with, and holds `popup` at 1 until it is closed, whatever else sets it meanwhile.
TEST(Rewards, ThePopupOutlivesTheScreenChangesAfterAWonFinal) {
  std::unique_ptr<TestWorld> h;
  TestWorld& tw = *startWin(h, kFinalWin);
  Rewards* r = popupOf(tw);
  ASSERT_NE(r, nullptr);
  const std::uint64_t id = r->id();
  EXPECT_EQ(tw.currentScreen(), "Room3_cup3");
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), "Room3_cupselect");
  tw.globals().set(global::popup, 0);  // as a screen's own popup closing would
  tw.run(Rewards::kShowAt + 1);
  ASSERT_EQ(popupOf(tw), r);
  EXPECT_EQ(r->id(), id);
  EXPECT_EQ(tw.globals().num(global::popup), 1);
  EXPECT_EQ(r->cupname, "PELLO CUP");
  EXPECT_EQ(r->matches, 5);
  EXPECT_EQ(r->mrw, cupFigures("Room3_cup3").mrw);
  EXPECT_EQ(r->bpr, "60 MILLION");
  EXPECT_TRUE(r->completed);
  EXPECT_TRUE(tw.drewText("TOURNAMENT PRIZE"));
  EXPECT_FALSE(tw.drewText("5000000"));
  // A trip to another screen meanwhile keeps it too.
  tw.world().gotoScreen("Room2_mainmenu");
  tw.run(2);
  EXPECT_EQ(popupOf(tw), r);
  EXPECT_EQ(tw.globals().num(global::popup), 1);
  ASSERT_TRUE(tw.tapOn(kind::rewards));
  tw.run(Rewards::kCloseDelay);
  EXPECT_EQ(popupOf(tw), nullptr);
  EXPECT_EQ(tw.globals().num(global::popup), 0);
}

// A popup taken away by anything but its own close still gives the flag back.
TEST(Rewards, ThePopupGivesTheFlagBackHoweverItGoes) {
  std::unique_ptr<TestWorld> h;
  TestWorld& tw = *startWin(h, kStageWin);
  tw.run(3);
  tw.world().removeAll(kind::rewards);
  tw.run(1);
  EXPECT_EQ(tw.globals().num(global::popup), 0);
}

// The whole way: both halves of a won friendly simulated and played back, the full-time board
// tapped: the board makes the popup right before it goes back to the cup-select screen, where the
// popup shows the friendly's bonus.
TEST(Rewards, LeavingAWonMatchThroughItsBoardOpensThePopupOnTheWayBack) {
  constexpr char kController[] = "testcontroller";
  TestWorldOptions o;
  o.beforeStart = [&](Host& host) { host.world().registerKind<Probe>(kController); };
  TestWorld tw(o);
  tw.run(5);
  openScreen(tw, "Room4_team_matchprep");
  tw.run(1);
  Component* controller = tw.world().create(kController);
  Globals& g = tw.globals();
  g.set(global::friendly, 1);  // a level score needs no penalties
  g.set(global::backroom, "Room3_cupselect");
  g.set(global::matchreward, 2000000);
  MatchSim sim;
  int halves = 2;
  simulateHalf(tw.world(), *controller, halves, sim);
  tw.world().removeAll(kind::scoreboard);
  tw.world().resumeAll();
  tw.run(2);
  simulateHalf(tw.world(), *controller, halves, sim);
  Scoreboard* board = tw.first<Scoreboard>();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(tw.runUntil(40000, [&] { return !board->matchexperience; }));
  tw.run(1);
  g.set(global::winner, true);  // as the booking of a won match leaves it
  ASSERT_TRUE(tw.tapOn(kind::scoreboard));
  tw.run(1);  // the board leaves the match the frame after its tap
  EXPECT_EQ(tw.currentScreen(), "Room3_cupselect");
  Rewards* r = popupOf(tw);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->cupname, "Friendly");
  EXPECT_EQ(g.num(global::popup), 1);
  tw.run(Rewards::kShowAt);
  EXPECT_TRUE(tw.drewText("WIN BONUS"));
  EXPECT_TRUE(tw.drewText("2000000"));
}

TEST(Rewards, TheCareerProgressIsSentWhenItOpens) {
  std::unique_ptr<TestWorld> h;
  TestWorld& tw = *startWin(h, kFinalWin);
  const std::vector<std::string>& sent = tw.host().fileAnalytics()->sent();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "progress:manager:tournament3"), sent.end());
}

}  // namespace
}  // namespace tovik::test
