// Long runs of the whole game under random play: taps on what is shown, taps anywhere, held presses
// dragged about, typed names, new runs on the same save folder and jumps of the clock, from a new
// game and from every screen a player can reach. Whatever the player does, the game stays on those
// screens and the club on disk stays whole.
#include <gtest/gtest.h>

#include <algorithm>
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

namespace tovik::test {
namespace {

// The world's screens a player can reach: every one of them.
std::set<std::string> reachableScreens(const World& w) {
  const std::vector<std::string> names = w.screenNames();
  return {names.begin(), names.end()};
}

// What a player's thumb does next, drawn from the case's own generator (not the game's).
class Player {
public:
  explicit Player(std::uint64_t seed) : rng_(seed) {}
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  Point anywhere() { return {real(0, 1750), real(0, 1000)}; }
  std::string name() {
    static const std::vector<std::string> bits = {"Bo", "Kri", "zz", " ", "\u00e9", "\u4e2d", "\"", "\\", "99",
                                                  "Tovik", "\n", "ABCDEFGHIJKLMNOPQRSTUV"};
    std::string s;
    for (int i = pick(0, 4); i > 0; --i) s += bits[static_cast<std::size_t>(pick(0, static_cast<int>(bits.size()) - 1))];
    return s;
  }

private:
  std::mt19937_64 rng_;
};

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

// Takes the game home as a player would, from wherever it stands: closes what is open, goes
// through the start-up (consent, a shirt colour, the title) or taps the menu's home button. A
// match under way has no menu: it is played on (PLAY for the next half, the board's taps to skip
// and close) until it is left.
bool reachHome(TestWorld& tw) {
  const char* const ways[] = {"closemanagername", "closeplayercard", "closeplayerbuy", "closespecialbuy",
                              "gdprscreen_1",     "tutorialgreen",   "logo",           "tutorialhome",
                              "homebutton",       "scoreboard",      "runsim"};
  for (int guard = 0; guard < 120; ++guard) {
    if (tw.currentScreen() == screen::Room2_mainmenu) return true;
    tw.run(60);  // lets a screen finish appearing (the colours show late, the menu fades in)
    for (const char* kind : ways)
      if (tw.tapOn(kind)) break;
    tw.run(30);
  }
  return tw.currentScreen() == screen::Room2_mainmenu;
}

// What stands on the screen, for a failure message.
std::string scene(TestWorld& tw) {
  std::string s = tw.currentScreen() + ", popup " + std::to_string(tw.globals().num("popup")) + ":";
  for (Component* c : tw.world().components()) s += " " + c->kind() + (c->active() ? "" : "(suspended)");
  return s;
}

// Plays at random for a number of frames, checking as it goes that nothing is left suspended with
// no way back, that the game stands on a screen a player can reach and, every 500 frames, that the
// stored club is whole. `trail` keeps the last actions for the failure messages.
void playRandomly(TestWorld& tw, Player& thumb, int frames, std::string& trail) {
  const std::set<std::string> screens = reachableScreens(tw.world());
  std::uint64_t played = 0;
  auto run = [&](int n) {
    tw.run(n);
    played += static_cast<std::uint64_t>(n);
  };
  auto note = [&](const std::string& what) {
    trail += tw.currentScreen() + ": " + what + "\n";
    if (trail.size() > 3000) trail.erase(0, trail.size() - 3000);
  };
  std::uint64_t nextCheck = 500;

  while (played < static_cast<std::uint64_t>(frames)) {
    const int roll = thumb.pick(0, 999);
    if (tw.device().textInputActive() && roll < 300) {
      const std::string typed = thumb.name();
      note("type " + std::to_string(typed.size()) + " bytes");
      tw.device().typeText(typed);
      if (thumb.pick(0, 3) == 0) tw.device().backspace();
      if (thumb.pick(0, 1) == 0) tw.device().pressEnter();
      run(1);
    } else if (roll < 450) {
      std::vector<Component*> live;
      for (Component* comp : tw.world().components())
        if (comp->active()) live.push_back(comp);
      if (live.empty()) {
        run(1);
        continue;
      }
      Component* target = live[static_cast<std::size_t>(thumb.pick(0, static_cast<int>(live.size()) - 1))];
      Point p = target->hitCentre();
      note("tap-on " + target->kind());
      tw.tap(p.x, p.y);
      ++played;
    } else if (roll < 600) {
      Point p = thumb.anywhere();
      note("tap " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)));
      tw.tap(p.x, p.y);
      ++played;
    } else if (roll < 750) {
      // A held press, from something shown or anywhere, dragged somewhere else.
      Point from = thumb.anywhere();
      auto comps = tw.world().components();
      if (!comps.empty() && thumb.pick(0, 1) == 0)
        from = comps[static_cast<std::size_t>(thumb.pick(0, static_cast<int>(comps.size()) - 1))]->hitCentre();
      Point to = thumb.anywhere();
      const int hold = thumb.pick(0, 30);
      const int steps = thumb.pick(1, 8);
      note("drag from " + std::to_string(int(from.x)) + " " + std::to_string(int(from.y)) + " held " +
           std::to_string(hold));
      tw.drag(from, to, hold, steps);
      played += static_cast<std::uint64_t>(hold + steps + 2);
    } else if (roll < 985) {
      run(thumb.pick(1, 90));
    } else if (roll < 993) {
      const double jump = thumb.pick(0, 3) == 0 ? thumb.real(-3600, 0) : thumb.real(0, 3 * 86400);
      note("clock " + std::to_string(int(jump)));
      tw.clock().advance(jump);
      run(1);
    } else {
      note("restart");
      tw.restart();
      run(1);
    }

    // Whatever is suspended waits for an open popup or name entry to resume it, for the kick-off
    // that ends the opponent search, for a half's board (its tap or the half-time clock) or for a
    // team talk's end; with none of them the player could never get it back.
    const Runsim* match = tw.first<Runsim>();
    const bool searching = match && match->staat != 0;
    if (!tw.first("closemanagername") && !tw.first("closeplayercard") && !tw.first("closeplayerbuy") &&
        !tw.first("closespecialbuy") && !searching && !tw.first("scoreboard") && !tw.first("teamtalk")) {
      for (Component* comp : tw.world().components()) {
        ASSERT_TRUE(comp->active()) << comp->kind() << " left suspended: " << scene(tw) << "\n" << trail;
      }
    }
    ASSERT_TRUE(screens.count(tw.currentScreen())) << "on " << tw.currentScreen() << ", which no player reaches\n"
                                                   << trail;
    if (played >= nextCheck) {
      nextCheck = played + 500;
      const std::string fault = storedClubFault(tw);
      ASSERT_EQ(fault, "") << "after " << played << " frames\n" << trail;
    }
  }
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
  playRandomly(tw, thumb, c.frames, trail);
  if (HasFatalFailure()) return;
  expectHomeAndStoredClub(tw, trail);
}

// Every screen a player can reach, the ones later areas add too, gets a spell of random play of
// its own, started there from the home screen as its way in would.
TEST(SoakEveryScreen, RandomPlayFromEachScreenNeverBreaksTheGameOrTheStoredClub) {
  TestWorld probe(TestWorldOptions{.start = false});
  const std::set<std::string> screens = reachableScreens(probe.world());
  ASSERT_TRUE(screens.count(screen::Room4_team)) << "the world lists no squad screen";
  std::uint64_t seed = 31;
  for (const std::string& name : screens) {
    SCOPED_TRACE(name);
    TestWorldOptions o;
    o.seed = ++seed;
    TestWorld tw(o);
    ASSERT_TRUE(reachHome(tw)) << "stuck on " << scene(tw);
    tw.world().gotoScreen(name);
    tw.run(120);
    std::string trail = "on " + tw.currentScreen() + " from home\n";
    Player thumb(seed * 7919 + 1);
    playRandomly(tw, thumb, 4000, trail);
    if (HasFatalFailure()) return;
    expectHomeAndStoredClub(tw, trail);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest,
                         ::testing::Values(SoakCase{1, 20000, false}, SoakCase{2, 20000, false},
                                           SoakCase{77, 20000, true}, SoakCase{4242, 20000, false},
                                           SoakCase{900001, 20000, true}),
                         [](const auto& info) {
                           return "seed" + std::to_string(info.param.seed) + (info.param.dev ? "dev" : "");
                         });

}  // namespace
}  // namespace tovik::test
