#pragma once
// The one random generator of the game. Seeded once per run; reseed points draw on without a new seed.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tovik {

class Random {
public:
  explicit Random(std::uint64_t seed = 1) { seed_(seed); }
  void seed(std::uint64_t s) { seed_(s); }
  // The game's "reseed from the clock" points: no new seed, the sequence simply goes on.
  void reseed() {}

  // Whole number from the inclusive range [lo, hi] (the bounds may come in either order).
  std::int64_t irandomRange(std::int64_t lo, std::int64_t hi);
  // Real number from [lo, hi): never returns hi.
  double randomRange(double lo, double hi);
  // Real number from [0, n).
  double random(double n) { return randomRange(0.0, n); }
  // Uniform pick from a short list; a value listed twice counts twice.
  template <class T>
  T choose(std::initializer_list<T> list) {
    auto i = irandomRange(0, static_cast<std::int64_t>(list.size()) - 1);
    return *(list.begin() + i);
  }
  template <class T>
  T choose(const std::vector<T>& list) {
    auto i = irandomRange(0, static_cast<std::int64_t>(list.size()) - 1);
    return list[static_cast<std::size_t>(i)];
  }
  std::uint64_t next();

private:
  void seed_(std::uint64_t s);
  std::uint64_t s_[4]{};
};

}  // namespace tovik
