// How long the start-up sound build takes: every name, and the heaviest kinds on their own.
#include <benchmark/benchmark.h>

#include "platform/synth/synth.h"

namespace {

void BM_SynthAllSounds(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t samples = 0;
    for (const auto& name : tovik::synth::soundNames()) samples += tovik::synth::synthesize(name).samples.size();
    benchmark::DoNotOptimize(samples);
  }
}
BENCHMARK(BM_SynthAllSounds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SynthOne(benchmark::State& state, const char* name) {
  for (auto _ : state) benchmark::DoNotOptimize(tovik::synth::synthesize(name).samples.data());
}
BENCHMARK_CAPTURE(BM_SynthOne, final, "SoundtrackFinal")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthOne, crowd, "Soundcrowdmur")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthOne, jingle, "Soundopening")->Unit(benchmark::kMillisecond);

}  // namespace
