// A career through its first cup as a player plays it: from a new game through the start-up into
// the COFFEE CUP, every stage played on PLAY, the boards skipped and closed (a level match goes to
// penalties), the rewards popup after each win closed, until the final is won. The opponents are
// made weak and the squad fresh once each match is set up, so that the run does not hang on the
// draw of the results.
// Then a career one level short of a reward player wins a final and claims him.
#include <gtest/gtest.h>

#include <string>

#include "competitions/elite/elite_file.h"
#include "competitions/kinds.h"
#include "game/global_keys.h"
#include "game/screens.h"
#include "market/claim_queue.h"
#include "market/rewards.h"
#include "match/kinds.h"
#include "match/opponent.h"
#include "match/runsim.h"
#include "match/scoreboard.h"
#include "profile/player_data.h"
#include "support/test_world.h"

namespace tovik::test {
namespace {

// The start-up as a player goes through it: consent, a shirt colour, the title, whichever of them
// the save still asks for.
void startNewCareer(TestWorld& tw) {
  for (int guard = 0; guard < 40 && tw.currentScreen() != screen::Room2_mainmenu; ++guard) {
    tw.run(60);
    for (const char* step : {"gdprscreen_1", "tutorialblue", "logo", "tutorialhome"})
      if (tw.tapOn(step)) break;
    tw.run(30);
  }
  ASSERT_EQ(tw.currentScreen(), screen::Room2_mainmenu);
  tw.run(60);
}

// Taps a kind once it is there and lets the tap land.
void tapWhenThere(TestWorld& tw, const std::string& kind, int settle = 30) {
  ASSERT_TRUE(tw.runUntil(3000, [&] { return tw.first(kind) != nullptr; })) << kind << " on " << tw.currentScreen();
  tw.run(settle);
  ASSERT_TRUE(tw.tapOn(kind)) << kind;
}

// One stage of the cup room: its tile, a weak opponent, both halves skipped and closed, penalties
// when a cup match is level, the way back, and the rewards popup closed. The profile's stage after the match.
struct StageSeen {
  bool popup = false, completedCup = false;
  std::string screenUnderPopup;
};

void playMatch(TestWorld& tw, StageSeen& seen);

void playStage(TestWorld& tw, std::int64_t stage, StageSeen& seen) {
  tapWhenThere(tw, "match" + std::to_string(stage));
  playMatch(tw, seen);
}

// From the launcher's tap: the match-preparation screen, a weak opponent, both halves, the way
// back and the rewards popup closed.
void playMatch(TestWorld& tw, StageSeen& seen) {
  ASSERT_TRUE(tw.runUntilScreen(screen::Room4_team_matchprep, 200)) << [&] {
    std::string s = tw.currentScreen() + ":";
    for (Component* c : tw.world().components()) s += " " + c->kind();
    return s;
  }();
  tw.run(40);
  Opponent* opponent = tw.first<Opponent>();
  ASSERT_NE(opponent, nullptr);
  opponent->lineupavg = 1;
  opponent->morale = 1;
  opponent->fitness = 1;
  // A fresh squad for every match, as the doctor's boosters would keep it.
  PlayerData* club = tw.first<PlayerData>();
  club->fitness = 79;
  club->morale = 100;
  for (int half = 0; half < 2; ++half) {
    ASSERT_TRUE(tw.tapOn(kind::runsim));
    ASSERT_TRUE(tw.runUntil(3000, [&] {
      const Scoreboard* b = tw.first<Scoreboard>();
      return b && b->halves == (half == 0 ? 1 : 0);
    })) << "the board of half " << half + 1;
    tw.run(5);
    ASSERT_TRUE(tw.tapOn(kind::scoreboard));  // skip
    tw.run(5);
    Scoreboard* board = tw.first<Scoreboard>();
    const bool cup = tw.globals().integer(global::friendly) == 0;
    if (half == 1 && cup && board->team1goals == board->team2goals) {
      ASSERT_TRUE(tw.tapOn(kind::scoreboard));  // to penalties
      ASSERT_TRUE(tw.runUntil(3000, [&] { return tw.first(kind::tiebreak) != nullptr; }));
      ASSERT_TRUE(tw.runUntil(30000, [&] { return tw.first(kind::tiebreak) == nullptr; }));
      tw.run(5);
    }
    ASSERT_TRUE(tw.tapOn(kind::scoreboard));  // manage the team at half time, or close the match
    tw.run(10);
  }
  ASSERT_TRUE(tw.runUntil(300, [&] { return tw.currentScreen() != screen::Room4_team_matchprep; }));
  if (tw.first<Rewards>()) {
    ASSERT_TRUE(tw.runUntil(300, [&] { return tw.first<Rewards>()->draw; }));
    seen.popup = true;
    seen.completedCup = tw.first<Rewards>()->completed;
    seen.screenUnderPopup = tw.currentScreen();
    ASSERT_TRUE(tw.tapOn(kind::rewards));
    ASSERT_TRUE(tw.runUntil(120, [&] { return tw.first<Rewards>() == nullptr; }));
  }
  tw.run(60);
}

// Enters a cup from the cup-select strip and plays it until it is won; what the final showed.
StageSeen winCup(TestWorld& tw, const std::string& tile) {
  StageSeen final;
  tw.world().gotoScreen(screen::Room3_cupselect);
  tw.run(60);
  tapWhenThere(tw, tile);
  tapWhenThere(tw, "tournamentmanager");  // enter the cup
  for (int played = 0; played < 16 && !final.completedCup; ++played) {
    StageSeen seen;
    playStage(tw, tw.first<PlayerData>()->cupstage, seen);
    if (::testing::Test::HasFatalFailure()) return final;
    final = seen;
  }
  return final;
}

TEST(CupCareer, ANewCareerWinsTheFirstCupAndTheSecondOpens) {
  TestWorldOptions o;
  o.seed = 2027;
  TestWorld tw(o);
  startNewCareer(tw);
  if (HasFatalFailure()) return;
  PlayerData* club = tw.first<PlayerData>();
  ASSERT_NE(club, nullptr);
  const std::int64_t fundsBefore = club->funds;
  const StageSeen final = winCup(tw, "tournament1");
  if (HasFatalFailure()) return;
  club = tw.first<PlayerData>();
  EXPECT_EQ(club->managerlevel, 2);
  // The won final's prize shows over the cup-select screen.
  EXPECT_TRUE(final.popup);
  EXPECT_TRUE(final.completedCup);
  EXPECT_EQ(final.screenUnderPopup, screen::Room3_cupselect);
  EXPECT_GT(club->funds, fundsBefore);
  // The second cup is open on the strip: its room can be entered.
  tw.world().gotoScreen(screen::Room3_cupselect);
  tw.run(60);
  tapWhenThere(tw, "tournament2");
  ASSERT_TRUE(tw.runUntilScreen(screen::Room3_cup2, 200));
}

// A career at level 3 wins its cup's final: the reward
// player comes with the prize, the popup's tap leads to the claim screen, and the claimed player
// is in the squad.
TEST(CupCareer, AFinalThatReachesLevel4BringsARewardPlayerWhoIsClaimedIntoTheSquad) {
  TestWorldOptions o;
  o.seed = 4044;
  TestWorld tw(o);
  startNewCareer(tw);
  if (HasFatalFailure()) return;
  // Two cups won, and the funds to enter the third.
  PlayerData* career = tw.first<PlayerData>();
  career->managerlevel = 3;
  career->cuplevel = 3;
  career->funds = 200000000;
  const StageSeen final = winCup(tw, "tournament3");
  if (HasFatalFailure()) return;
  (void)final;
  ASSERT_EQ(tw.first<PlayerData>()->managerlevel, 4);
  EXPECT_EQ(tw.currentScreen(), screen::Room6_claimplayerX) << "the popup's tap leads to the claim screen";
  tapWhenThere(tw, "transferplayer204");
  tapWhenThere(tw, "buyplayerFREE");
  tw.run(30);
  PlayerData* club = tw.first<PlayerData>();
  bool inSquad = false;
  for (std::size_t n = 1; n <= 16; ++n) inSquad = inSquad || club->pnumber[n] == 204;
  EXPECT_TRUE(inSquad);
}

// A career that reached the elite leagues plays a whole season of eight matches from the season
// panel, sees the season's end and starts the next season a division higher.
TEST(CupCareer, AnEliteSeasonOfEightWinsPromotesToTheNextDivision) {
  TestWorldOptions o;
  o.seed = 1111;
  TestWorld tw(o);
  startNewCareer(tw);
  if (HasFatalFailure()) return;
  PlayerData* career = tw.first<PlayerData>();
  career->managerlevel = 11;
  career->cuplevel = 11;
  career->funds = 500000000;
  tw.world().gotoScreen(screen::Room3_cupselect);
  tw.run(60);
  tapWhenThere(tw, "tournament11");
  ASSERT_TRUE(tw.runUntilScreen(screen::Room3_cup11, 200));
  tapWhenThere(tw, "tournamentmanager");  // into the leagues
  for (int match = 0; match < 8; ++match) {
    tapWhenThere(tw, kind::matchseasons);
    StageSeen seen;
    playMatch(tw, seen);
    if (HasFatalFailure()) return;
    ASSERT_EQ(tw.currentScreen(), screen::Room3_cup11) << "match " << match + 1;
  }
  auto season = loadEliteSeason(tw.storage());
  ASSERT_TRUE(season.has_value());
  EXPECT_EQ(season->won + season->draw + season->lost, 8);
  EXPECT_TRUE(season->finished());
  ASSERT_TRUE(tw.runUntil(300, [&] { return tw.first(kind::eliteseasonend) != nullptr; }));
  tapWhenThere(tw, kind::eliteseasonend, 40);
  tw.run(10);
  tapWhenThere(tw, kind::matchseasons);  // the next season
  tw.run(30);
  season = loadEliteSeason(tw.storage());
  ASSERT_TRUE(season.has_value());
  EXPECT_EQ(season->seasoncount, 2);
  EXPECT_EQ(season->currentdiv, 4);
  EXPECT_EQ(season->matches(), 0);
}

}  // namespace
}  // namespace tovik::test
