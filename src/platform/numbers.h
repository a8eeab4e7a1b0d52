#pragma once
// The number rules that hold across the game.
#include <cstdint>
#include <string>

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

}  // namespace tovik
