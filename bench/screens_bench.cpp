// The game's real screens drawn through the desktop backend (offscreen driver, software renderer,
// 1334 x 750): one frame of home, of the squad, of the first run, of a screen-change effect and of
// the live match; the start to the first frame shown; and a walk through every screen
// (bench/walk.txt) reporting its first and its slowest frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../tests/sdl/desktop_game.h"
#include "match/kinds.h"
#include "match/metext.h"
#include "match/scoreboard.h"
#include "platform/driver.h"

namespace {

using namespace tovik;
using sdl::testing::DesktopGame;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// One frame of a screen at rest, its pictures and texts made in the frames before; "whole": the
// window drawn whole every frame (as after a window event, or on a renderer that keeps no pixels).
void screenFrame(benchmark::State& state, const char* screen, bool whole) {
  DesktopGame game;
  if (!game.ok()) {
    state.SkipWithError(game.error().c_str());
    return;
  }
  game.openScreen(screen, 60);
  for (auto _ : state) {
    if (whole) game.backend().canvas().invalidate();
    game.frame();
  }
}
BENCHMARK_CAPTURE(screenFrame, home, "Room2_mainmenu", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenFrame, squad, "Room4_team", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenFrame, home_whole, "Room2_mainmenu", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenFrame, squad_whole, "Room4_team", true)->Unit(benchmark::kMillisecond);

// The first run: the typewriter adds to Tovik's speech every frame. The screen starts again once
// the speech is whole, so every frame measured is one of typing.
void BM_FirstRunFrame(benchmark::State& state) {
  DesktopGame game;
  if (!game.ok()) {
    state.SkipWithError(game.error().c_str());
    return;
  }
  game.openScreen("Room2_tutorial", 1);
  int n = 0;
  for (auto _ : state) {
    if (++n % 400 == 0) game.world().restartScreen();
    game.frame();
  }
}
BENCHMARK(BM_FirstRunFrame)->Unit(benchmark::kMillisecond);

// Home shrinking away over the squad, as the menu changes screens: every 10 frames (the shrink's
// length) a new capture of the last frame and a change of screen, both counted in.
void BM_ScreenChangeFrame(benchmark::State& state) {
  DesktopGame game;
  if (!game.ok()) {
    state.SkipWithError(game.error().c_str());
    return;
  }
  game.openScreen("Room4_team", 30);
  game.world().gotoScreen("Room2_mainmenu");
  game.frames(30);
  int n = 0;
  for (auto _ : state) {
    if (n++ % 10 == 0) {
      game.world().create("transition2");
      game.world().gotoScreen(n % 20 == 1 ? "Room4_team" : "Room2_mainmenu");
    }
    game.frame();
  }
}
BENCHMARK(BM_ScreenChangeFrame)->Unit(benchmark::kMillisecond);

// From nothing to the first frame in the window: SDL, the window, the sound device, the game and
// its first frame. Closing down is not counted.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto game = std::make_unique<DesktopGame>(sdl::testing::DesktopGameOptions{.sound = true});
    if (!game->ok()) {
      state.SkipWithError(game->error().c_str());
      return;
    }
    game->frame();
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The live match, the busiest screen: the live view (background, header, clock, score plate,
// possession and condition bars, skip button) with a commentary box typing a two-line build-up,
// the event card of a goal, the live marker and the figures crossing the pitch. A new box opens
// every 200 frames and a new card every 100, so every frame measured is one of typing, under a
// card. "whole": the window drawn whole every frame, as after a window event.
void BM_LivePlaybackFrame(benchmark::State& state) {
  DesktopGame game;
  if (!game.ok()) {
    state.SkipWithError(game.error().c_str());
    return;
  }
  game.openScreen("Room4_team_matchprep", 60);
  World& w = game.world();
  w.globals().set("megoal1", 1);
  w.globals().set("megoal2", 0);
  auto* board = w.create<Scoreboard>(kind::scoreboard);
  board->cancel(Scoreboard::kMinute);  // the clock stands: no minute ends the playback
  board->minuut = 23;
  CommentaryState& s = board->commentary;
  s.teamkleur = 1;
  s.type1 = 1;
  s.comline = "1Tamsin Okoro";
  s.comline4 = "Okoro picks it up thirty yards out, looks up, and lets fly with everything she has got{P}";
  s.text_current = 3;
  s.lineLoaded = true;
  s.scene1 = true;
  int n = 0;
  for (auto _ : state) {
    if (state.range(0) == 1) game.backend().canvas().invalidate();
    if (n % 200 == 0) openCommentaryBox(w);
    if (n++ % 100 == 0 && w.kindExists(kind::playerface)) {
      w.removeAll(kind::playerface);
      w.create(kind::playerface, Metext::kBoxX, Metext::kBoxY);
    }
    game.frame();
  }
  state.counters["boxes"] = w.count(kind::metext);
  state.counters["cards"] = w.kindExists(kind::playerface) ? w.count(kind::playerface) : 0;
}
BENCHMARK(BM_LivePlaybackFrame)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The walk through every screen as the driver runs it in a window, from the start, 60 frames a
// second as the desktop paces them (so the loading screen has its real time to make art ahead):
// the first frame (start included) and the slowest one after it, with its number.
void BM_WalkEveryScreen(benchmark::State& state) {
  std::ifstream file(std::filesystem::path(TOVIK_SOURCE_DATA_DIR).parent_path() / "bench" / "walk.txt");
  std::stringstream text;
  text << file.rdbuf();
  double first = 0, slowest = 0, total = 0;
  int frames = 0, slowestAt = 0;
  for (auto _ : state) {
    Clock::time_point t = Clock::now();
    DesktopGame game(sdl::testing::DesktopGameOptions{.sound = true});
    if (!game.ok()) {
      state.SkipWithError(game.error().c_str());
      return;
    }
    int n = 0;
    const Clock::time_point start = t;
    DriverHooks hooks;
    hooks.afterFrame = [&] {
      game.backend().present();
      double ms = msSince(t);
      std::this_thread::sleep_until(start + std::chrono::microseconds(16667 * (n + 1)));
      t = Clock::now();
      if (n++ == 0)
        first = std::max(first, ms);
      else if (ms > slowest) {
        slowest = ms;
        slowestAt = n - 1;
      }
      total += ms;
    };
    std::istringstream script(text.str());
    std::ostringstream out, err;
    if (runScript(game.host(), script, out, err, hooks) != 0) {
      state.SkipWithError(err.str().c_str());
      return;
    }
    frames += n;
  }
  state.counters["first_ms"] = first;
  state.counters["slowest_ms"] = slowest;
  state.counters["slowest_frame"] = slowestAt;
  state.counters["mean_ms"] = frames ? total / frames : 0;
}
BENCHMARK(BM_WalkEveryScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
