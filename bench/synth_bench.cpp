// How long our synthesiser takes: every sound of the game, and the heaviest kinds on their own.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "platform/synth/synth.h"
#include "sound/catalogue.h"
#include "sound/sounds.h"

namespace {

void BM_SynthAllSounds(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t samples = 0;
    for (const auto& recipe : tovik::sound::catalogue()) samples += tovik::synth::synthesize(recipe).samples.size();
    benchmark::DoNotOptimize(samples);
  }
}
BENCHMARK(BM_SynthAllSounds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SynthOne(benchmark::State& state, const char* name) {
  for (auto _ : state)
    benchmark::DoNotOptimize(tovik::synth::synthesize(tovik::sound::catalogue(), name).samples.data());
}
BENCHMARK_CAPTURE(BM_SynthOne, final, tovik::sound::SoundtrackFinal)->Unit(benchmark::kMillisecond);

// What making one track adds to the process's peak memory, and the track itself: run one at a
// time (--benchmark_filter=TrackPeak/menu1), since the peak is the process's high-water mark.
void BM_SynthTrackPeak(benchmark::State& state, const char* name) {
  auto peakKb = [] {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss);
  };
  double rise = 0, kept = 0;
  for (auto _ : state) {
    const double before = peakKb();
    tovik::synth::SoundBuffer b = tovik::synth::synthesize(tovik::sound::catalogue(), name);
    rise = (peakKb() - before) / 1024;
    kept = static_cast<double>(b.samples.size() * sizeof(b.samples[0])) / (1 << 20);
  }
  state.counters["MB_peak_rise"] = rise;
  state.counters["MB_track"] = kept;
}
BENCHMARK_CAPTURE(BM_SynthTrackPeak, menu1, tovik::sound::Soundtrack1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_SynthTrackPeak, menu2, tovik::sound::Soundtrack2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_SynthTrackPeak, menu3, tovik::sound::Soundtrack3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_SynthTrackPeak, menu4, tovik::sound::Soundtrack4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_SynthTrackPeak, match, tovik::sound::SoundtrackMatch)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_SynthTrackPeak, penalties, tovik::sound::SoundtrackPenalties)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_SynthOne, crowd, tovik::sound::Soundcrowdmur)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthOne, jingle, tovik::sound::Soundopening)->Unit(benchmark::kMillisecond);

}  // namespace
