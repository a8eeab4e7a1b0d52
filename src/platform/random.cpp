/*
 * Expands one 64-bit seed into four state words and derives whole and real draws from them. Each
 * draw advances the shared state, so the order of calls decides the values that follow.
 */
#include "platform/random.h"

#include <cmath>

namespace tovik {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::seed_(std::uint64_t s) {
  for (auto& w : s_) w = splitmix(s);
}

// xoshiro256**: small, fast and the same on every platform.
std::uint64_t Random::next() {
  // Taken from the old state, before the steps below change it.
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

std::int64_t Random::irandomRange(std::int64_t lo, std::int64_t hi) {
  if (hi < lo) std::swap(lo, hi);
  const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
  // The full 64-bit range wraps span to 0, which would otherwise divide by zero below.
  if (span == 0) return static_cast<std::int64_t>(next());
  // Rejection keeps the draw uniform.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  std::uint64_t r;
  do r = next();
  while (r >= limit);
  // For 1 to 6, span is 6 and r % 6 gives 0 to 5, shifted up by lo.
  return lo + static_cast<std::int64_t>(r % span);
}

double Random::randomRange(double lo, double hi) {
  const double u = static_cast<double>(next() >> 11) * 0x1.0p-53;  // [0, 1)
  double v = lo + (hi - lo) * u;
  // Rounding in the sum can land on hi, so step back to the nearest double below it.
  if (hi > lo && v >= hi) v = std::nextafter(hi, lo);
  return v;
}

}  // namespace tovik
