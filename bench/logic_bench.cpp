// The logic of one frame (timers, input, steps, and drawing into the recording canvas) on the
// screens of the match day, headless: the match preparation waiting for PLAY, and during the
// half-time break.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "game/screens.h"
#include "match/match_setup.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/world.h"

namespace {

using namespace tovik;

struct HeadlessGame {
  std::filesystem::path dir;
  std::unique_ptr<Host> host;

  HeadlessGame() {
    dir = std::filesystem::temp_directory_path() / ("tovik-logic-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    HostOptions ho;
    ho.saveDir = dir;
    ho.dataDir = TOVIK_SOURCE_DATA_DIR;
    ho.seed = 7;
    ho.fakeClock = due::fromParts(2027, 1, 1, 12, 0, 0);
    host = std::make_unique<Host>(ho);
    installGame(*host, GameOptions{false});
    host->world().start();
    run(2);
  }
  ~HeadlessGame() {
    host.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) host->world().frame();
  }
  void openMatch() {
    MatchSetup setup;
    setup.opponentStrength = 7;
    fillMatchSetup(host->world(), setup);
    host->world().gotoScreen(screen::Room4_team_matchprep);
    run(60);
  }
};

void BM_MatchPrepFrame(benchmark::State& state) {
  HeadlessGame game;
  game.openMatch();
  for (auto _ : state) game.host->world().frame();
  state.SetLabel(game.host->world().currentScreen());
}
BENCHMARK(BM_MatchPrepFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
