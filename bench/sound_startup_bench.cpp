// The sound of a fresh start on the desktop audio (dummy driver), frames at 60 a second in real
// time as the desktop runs them: how soon the first jingle is ready, how much CPU the synthesis
// (and the whole process) has taken by the time the first menu track plays, and how much sound is
// kept then, once the menu has settled, near a match and back on the menus a while later (and the
// process's peak memory, meaningful when this benchmark runs on its own).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/game.h"
#include "game/screens.h"
#include "platform/host.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/synth/synth.h"
#include "sound/catalogue.h"
#include "sound/sounds.h"

namespace {

using namespace tovik;
using Clock = std::chrono::steady_clock;

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return s(u.ru_utime) + s(u.ru_stime);
}

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / 1e6; }

bool menuTrackPlaying(const sdl::SdlAudio& a) {
  for (const char* t : sound::kMenuTrackNames)
    if (a.ready(t) && a.isPlaying(t)) return true;
  return false;
}

void BM_SoundStartup(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    auto dir = std::filesystem::temp_directory_path() / "tovik-sound-bench";
    std::filesystem::remove_all(dir);
    const double cpu0 = cpuSeconds();
    const auto t0 = Clock::now();
    auto audio = std::make_unique<sdl::SdlAudio>(true);
    if (!audio->hasDevice()) {
      state.SkipWithError("no audio device");
      return;
    }
    // The game's own catalogue, made as the game makes it, with the CPU each sound takes counted
    // (the catalogue the game hands over next is then ignored).
    std::atomic<long> synthNs{0};
    std::vector<std::string> names;
    for (const auto& r : sound::catalogue()) names.push_back(r.name);
    audio->setSounds(names, [&synthNs](const std::string& name, int rate) {
      const double c0 = threadCpuSeconds();
      synth::SoundBuffer b = synth::synthesize(sound::catalogue(), name, rate);
      synthNs += static_cast<long>((threadCpuSeconds() - c0) * 1e9);
      return b;
    });
    auto synthSeconds = [&] { return static_cast<double>(synthNs.load()) / 1e9; };
    HostOptions ho;
    ho.saveDir = dir / "save";
    ho.dataDir = TOVIK_SOURCE_DATA_DIR;
    ho.seed = 11;
    ho.fakeClock = 1.8e9;
    ho.audio = audio.get();
    auto host = std::make_unique<Host>(ho);
    installGame(*host, GameOptions{});
    World& w = host->world();
    w.start();
    std::string jingle;
    for (const auto& n : audio->playing()) jingle = n;
    double jingleMs = -1, trackCpu = -1, trackSynth = 0, trackMb = 0, peakMb = 0;
    auto frame = [&](bool realTime) {
      w.frame();
      peakMb = std::max(peakMb, megabytes(audio->residentBytes()));
      if (realTime) std::this_thread::sleep_for(std::chrono::microseconds(16667));
    };
    for (int i = 0; i < 2000 && trackCpu < 0; ++i) {
      frame(true);
      if (jingleMs < 0 && audio->ready(jingle))
        jingleMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      if (menuTrackPlaying(*audio)) {
        trackCpu = cpuSeconds() - cpu0;
        trackSynth = synthSeconds();
        trackMb = megabytes(audio->residentBytes());
      }
    }
    // The menu settles: whatever is made behind the menu track is made.
    for (int i = 0; i < 20000 && !audio->allReady(); ++i) frame(true);
    frame(false);  // what was made last is taken in
    const double settledSynth = synthSeconds();
    const double settledMb = megabytes(audio->residentBytes());
    // A match is near, then the menus again for a minute.
    w.gotoScreen(screen::Room4_team_matchprep);
    for (int i = 0; i < 10; ++i) frame(false);
    for (int i = 0; i < 20000 && !audio->allReady(); ++i) frame(true);
    frame(false);
    const double matchMb = megabytes(audio->residentBytes());
    w.gotoScreen(screen::Room2_mainmenu);
    for (int i = 0; i < 60 * 60; ++i) frame(false);
    const double backMb = megabytes(audio->residentBytes());
    state.counters["synth_cpu_s_total"] = synthSeconds();
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["process_peak_rss_MB"] = static_cast<double>(u.ru_maxrss) * 1024 / 1e6;  // run it alone

    state.counters["first_jingle_ms"] = jingleMs;
    state.counters["cpu_s_to_menu_track"] = trackCpu;
    state.counters["synth_cpu_s_to_menu_track"] = trackSynth;
    state.counters["MB_at_menu_track"] = trackMb;
    state.counters["synth_cpu_s_settled"] = settledSynth;
    state.counters["MB_settled"] = settledMb;
    state.counters["MB_near_match"] = matchMb;
    state.counters["MB_menus_later"] = backMb;
    state.counters["MB_peak"] = peakMb;
    host.reset();
    audio.reset();
    std::filesystem::remove_all(dir);
  }
}
BENCHMARK(BM_SoundStartup)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
