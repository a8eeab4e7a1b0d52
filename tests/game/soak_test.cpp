// Long runs of the whole game under random play: taps on what is shown, taps anywhere, held presses
// dragged about, typed names, new runs on the same save folder and jumps of the clock, from a new
// game and from every screen a player can reach. Whatever the player does, the game stays on those
// screens and the club on disk stays whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/screens.h"
#include "match/runsim.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "support/test_world.h"
#include "career_soak.h"

namespace tovik::test {
namespace {

using soak::everyScreen;
using soak::Player;
using soak::reachableScreens;
using soak::reachHome;
using soak::scene;

// The stored club is whole: it loads, has its 16 slots, players only from the database, at least
// eleven of them, and no debt. Empty when all is well, else what is wrong.
std::string storedClubFault(TestWorld& tw) {
  auto stored = tw.storage().loadMap(PlayerData::kFile);
  if (!stored) return "baseplayers.dat does not load";
  auto grid = tw.storage().readCsv("players.csv");
  if (!grid) return "players.csv missing";
  const auto database = static_cast<std::int64_t>(grid->size());
  int players = 0;
  for (int n = 1; n <= 16; ++n) {
    auto it = stored->find("p" + std::to_string(n));
    if (it == stored->end()) return "slot " + std::to_string(n) + " missing";
    std::int64_t number = it->second.integer();
    if (number < 0 || number >= database) return "slot " + std::to_string(n) + " holds " + std::to_string(number);
    players += number != 0;
  }
  if (players < 11) return "only " + std::to_string(players) + " players";
  auto funds = stored->find("funds");
  if (funds == stored->end()) return "no funds";
  // Only the market's developer buttons may take the funds below 0.
  if (funds->second.integer() < 0 && tw.globals().integer("dev") != 1)
    return "funds " + std::to_string(funds->second.integer());
  return "";
}

// Plays at random for a number of frames, checking as it goes that nothing is left suspended with
// no way back, that the game stands on a screen a player can reach and, every 500 frames, that the
// stored club is whole. `trail` keeps the last actions for the failure messages; `restarts` counts
// the new runs.
void playRandomly(TestWorld& tw, Player& thumb, int frames, std::string& trail, int& restarts) {
  const std::set<std::string> screens = reachableScreens(tw.world());
  std::uint64_t played = 0;
  auto note = [&](const std::string& what) {
    trail += tw.currentScreen() + ": " + what + "\n";
    if (trail.size() > 3000) trail.erase(0, trail.size() - 3000);
  };
  std::uint64_t nextCheck = 500;

  while (played < static_cast<std::uint64_t>(frames)) {
    const soak::Move m = soak::randomStep(tw, thumb, soak::Aim::none, true, note);
    played += static_cast<std::uint64_t>(m.frames);
    if (m.restart) {
      tw.restart();
      tw.run(1);
      ++played;
      ++restarts;
    }
    ASSERT_EQ(soak::sceneFault(tw, screens), "") << trail;
    if (played >= nextCheck) {
      nextCheck = played + 500;
      const std::string fault = storedClubFault(tw);
      ASSERT_EQ(fault, "") << "after " << played << " frames\n" << trail;
    }
  }
}

// A one-line summary of a spell of random play, printed and kept with the test's results.
void printFigures(const std::string& what, int frames, int restarts, std::chrono::steady_clock::time_point began) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const std::string figures = what + ": " + std::to_string(frames) + " frames, " + std::to_string(restarts) +
                              " new runs (and one more to check the stored club), " + std::to_string(seconds) + " s";
  std::printf("%s\n", figures.c_str());
  ::testing::Test::RecordProperty("figures", figures);
}

// The way home still open, for a new run on the same save folder too, and the club that run shows
// is the stored one.
void expectHomeAndStoredClub(TestWorld& tw, const std::string& trail) {
  EXPECT_EQ(storedClubFault(tw), "") << trail;
  ASSERT_TRUE(reachHome(tw)) << "stuck on " << scene(tw) << "\n" << trail;
  tw.restart();
  ASSERT_TRUE(reachHome(tw)) << "stuck on " << scene(tw) << "\n" << trail;
  EXPECT_EQ(storedClubFault(tw), "");
  PlayerData* club = tw.first<PlayerData>();
  ASSERT_NE(club, nullptr);
  ValueMap stored = *tw.storage().loadMap(PlayerData::kFile);
  for (int n = 1; n <= 16; ++n)
    EXPECT_EQ(club->pnumber[static_cast<std::size_t>(n)], stored["p" + std::to_string(n)].integer()) << "slot " << n;
  EXPECT_EQ(club->funds, stored["funds"].integer());
}

struct SoakCase {
  std::uint64_t seed;
  int frames;
  bool dev;  // with the developer buttons of the shop, which rewrite the whole club
};

class SoakTest : public ::testing::TestWithParam<SoakCase> {};

TEST_P(SoakTest, RandomPlayNeverBreaksTheGameOrTheStoredClub) {
  const SoakCase c = GetParam();
  TestWorldOptions o;
  o.seed = c.seed;
  o.dev = c.dev;
  TestWorld tw(o);
  Player thumb(c.seed * 7919 + 1);
  std::string trail;  // the last actions, shown when a check fails
  int restarts = 0;
  const auto began = std::chrono::steady_clock::now();
  playRandomly(tw, thumb, c.frames, trail, restarts);
  if (HasFatalFailure()) return;
  expectHomeAndStoredClub(tw, trail);
  printFigures("seed " + std::to_string(c.seed), c.frames, restarts, began);
}

// The list leaves out no screen of the game but those no player reaches yet: a screen a later
// area adds joins the spells of random play below.
TEST(SoakEveryScreen, TheListHoldsEveryScreenAPlayerReaches) {
  TestWorld probe(TestWorldOptions{.start = false});
  const std::set<std::string> screens = reachableScreens(probe.world());
  EXPECT_EQ(std::set<std::string>(everyScreen().begin(), everyScreen().end()), screens);
}

// Every screen a player can reach gets a spell of random play of its own, started there from the
// home screen as its way in would: the match preparation through a cup stage's set-up, the claim
// screen with a reward player queued as a won final queues him.
class SoakEveryScreen : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SoakEveryScreen, RandomPlayFromTheScreenNeverBreaksTheGameOrTheStoredClub) {
  const std::string name = everyScreen()[GetParam()];
  const std::uint64_t seed = 32 + GetParam();
  TestWorldOptions o;
  o.seed = seed;
  TestWorld tw(o);
  ASSERT_TRUE(reachHome(tw)) << "stuck on " << scene(tw);
  soak::enterFromHome(tw, name);
  tw.run(120);
  std::string trail = "on " + tw.currentScreen() + " from home\n";
  Player thumb(seed * 7919 + 1);
  int restarts = 0;
  const auto began = std::chrono::steady_clock::now();
  playRandomly(tw, thumb, 4000, trail, restarts);
  if (HasFatalFailure()) return;
  expectHomeAndStoredClub(tw, trail);
  printFigures(name, 4000, restarts, began);
}

INSTANTIATE_TEST_SUITE_P(Screens, SoakEveryScreen, ::testing::Range<std::size_t>(0, everyScreen().size()),
                         [](const auto& info) { return everyScreen()[info.param]; });

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest,
                         ::testing::Values(SoakCase{1, 20000, false}, SoakCase{2, 20000, false},
                                           SoakCase{77, 20000, true}, SoakCase{4242, 20000, false},
                                           SoakCase{900001, 20000, true}),
                         [](const auto& info) {
                           return "seed" + std::to_string(info.param.seed) + (info.param.dev ? "dev" : "");
                         });


// ----------------------------------------------------------------- careers under random play

// A career played at random but with a purpose, from each of the starts of soak::careerStarts:
// into the cups and through their matches (the search, the playback with its taps, both boards
// and their toggle, the shoot-out, the manager's tools), the rewards popup and the claim screen,
// the market's offers; the game killed at random moments at a frame's end. After every step and
// every new run the stored career keeps the rules of career_ledger.h.
class CareerSoakTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CareerSoakTest, RandomPlayThroughMatchesKeepsTheCareerAsBooked) {
  soak::playCareer(GetParam(), 700 + GetParam(), 24000, false);
}

INSTANTIATE_TEST_SUITE_P(Starts, CareerSoakTest, ::testing::Range<std::size_t>(0, soak::careerStarts().size()),
                         [](const auto& info) { return std::string(soak::careerStarts()[info.param].what); });

}  // namespace
}  // namespace tovik::test
