// How long our synthesiser takes: every sound of the game, and the heaviest kinds on their own.
#include <benchmark/benchmark.h>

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
BENCHMARK_CAPTURE(BM_SynthOne, crowd, tovik::sound::Soundcrowdmur)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthOne, jingle, tovik::sound::Soundopening)->Unit(benchmark::kMillisecond);

}  // namespace
