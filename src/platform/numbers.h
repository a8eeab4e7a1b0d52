#pragma once
// The number rules that hold across the game.
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tovik {

constexpr double kEpsilon = 1e-5;

// Equality and ordering of accumulated reals.
inline bool approxEq(double a, double b) { return (a - b) <= kEpsilon && (b - a) <= kEpsilon; }
inline bool approxLe(double a, double b) { return a <= b + kEpsilon; }
inline bool approxGe(double a, double b) { return a + kEpsilon >= b; }
inline bool approxLt(double a, double b) { return a < b - kEpsilon; }
inline bool approxGt(double a, double b) { return a > b + kEpsilon; }

// The one rounding rule: an exact half goes to the even neighbour.
double roundEven(double v);
std::int64_t roundToInt(double v);

// A number joined into a text: whole numbers without decimals, others with two (52.50, 26.25, 28).
std::string numText(double v);
// Always two decimals (1.00, 2.50).
std::string fixed2(double v);

// A whole number as a flag or a driver line writes it: decimal digits, a leading '-' only for a
// signed type, nothing else (no blanks, '+', decimals or exponent), within [lo, hi]. nullopt for
// anything else, so "5x", "1e9" or a value past the type's range is refused, never half-read.
template <class T>
std::optional<T> parseWhole(std::string_view text, T lo = std::numeric_limits<T>::min(),
                            T hi = std::numeric_limits<T>::max()) {
  T v{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || v < lo || v > hi) return std::nullopt;
  return v;
}
// The same for a real number (digits, an optional '-', decimals, an exponent): finite or nullopt.
std::optional<double> parseReal(std::string_view text);

}  // namespace tovik
