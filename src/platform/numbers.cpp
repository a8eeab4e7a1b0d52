/*
 * Rounds reals, writes them as text and reads them back strictly.
 */
#include "platform/numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace tovik {

double roundEven(double v) { return std::nearbyint(v); }

std::int64_t roundToInt(double v) {
  if (!std::isfinite(v)) return 0;
  double r = std::nearbyint(v);
  // Just below 2^63 (about 9.223e18), so the cast cannot overflow; infinities and NaN already went
  // to 0.
  if (r >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

std::string fixed2(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  // -0.001 prints as "-0.00"; the sign is dropped.
  if (s == "-0.00") s = "0.00";
  return s;
}

std::string numText(double v) {
  if (!std::isfinite(v)) return "0";
  // 27.999996 counts as whole and gives "28"; 52.5 goes on to fixed2 as "52.50".
  if (approxEq(v, std::nearbyint(v)) && std::fabs(v) < 9e15) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::nearbyint(v)));
    return buf;
  }
  return fixed2(v);
}

std::optional<double> parseReal(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // from_chars accepts "inf" and "nan", hence the finite check.
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace tovik
