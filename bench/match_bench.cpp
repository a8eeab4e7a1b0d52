// One half of a match as the engine decides it: the half simulation and the half's timeline
// (the pure steps, without the world). Reports halves per second and heap allocations per half.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "match/half_simulation.h"
#include "match/half_timeline.h"
#include "match/match_sim.h"
#include "platform/random.h"

namespace {

// Every heap allocation of the benchmark binary is counted here.
std::atomic<long long> gAllocations{0};

}  // namespace

// GCC takes the replaced pair for a mismatch of new and free; they are each other's match here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace tovik;

// Typical names of the game's players (short ones fit in a string without the heap, long ones not).
constexpr const char* kClub[] = {
    "Rolf Brandvik", "Ody Marten", "Cas Pell", "Dario Fenn",  "Emil Vost", "Fabian Oakridge-Stone",
    "Gus Tarr",      "Hal Renner", "Ivo Lund", "Jonah Quill", "Kit Amble"};
constexpr const char* kRivals[] = {"Lam Orr",     "Mo Tesk",         "Ned Varro", "Oz Hale",
                                   "Pip Dunmore", "Quin Harrowgate", "Rex Ollo",  "Sol Brack",
                                   "Tam Issel",   "Uli Penhal",      "Vic Morrow"};

void BM_HalfAndTimeline(benchmark::State& state) {
  HalfInputs in;
  TimelineInputs ti;
  for (std::size_t i = 0; i < 11; ++i) {
    in.names1[i] = kClub[i];
    in.names2[i] = kRivals[i];
    ti.side1.names[i] = kClub[i];
    ti.side1.numbers[i] = static_cast<int>(i) + 1;
    ti.side2.names[i] = kRivals[i];
    ti.side2.numbers[i] = static_cast<int>(i) + 40;
  }
  Random inputs(7), rnd(11);
  long long halves = 0;
  const long long before = gAllocations.load();
  for (auto _ : state) {
    // Varied sides and tactics, so that every branch of the half is taken now and then.
    in.lineupavg1 = inputs.randomRange(40, 80);
    in.lineupavg2 = inputs.randomRange(40, 80);
    in.tactic = static_cast<int>(inputs.irandomRange(1, 5));
    in.formation = static_cast<int>(inputs.irandomRange(1, 4));
    in.fitness1 = inputs.randomRange(40, 100);
    in.morale1 = inputs.randomRange(40, 120);
    in.fitness2 = in.morale2 = 80;
    MatchSim sim;
    int left = 2;
    const HalfOutcome out = decideHalf(sim, left, in, rnd);
    takeHalfReport(ti, sim, false);
    ti.chances1 = out.chances1;
    ti.chances2 = out.chances2;
    ti.difference = out.difference;
    ti.redcard1 = out.redcardSide == 1;
    ti.redcard2 = out.redcardSide == 2;
    ti.book1.redFirst = out.redcardSide == 1 ? kClub[out.redcardpos - 1] : "";
    ti.book2.redFirst = out.redcardSide == 2 ? kRivals[out.redcardpos - 1] : "";
    HalfTimeline t = buildTimeline(ti, rnd);
    applyHalfLimits(sim);
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(sim);
    ++halves;
  }
  const long long allocations = gAllocations.load() - before;
  state.counters["halves/s"] = benchmark::Counter(static_cast<double>(halves), benchmark::Counter::kIsRate);
  state.counters["allocs/half"] = halves ? static_cast<double>(allocations) / static_cast<double>(halves) : 0;
}
BENCHMARK(BM_HalfAndTimeline);

}  // namespace
