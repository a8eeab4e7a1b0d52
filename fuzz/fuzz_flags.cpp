// The numbers of the command line (--seed, --clock, and the whole numbers of every flag and driver
// line): a text is taken exactly when it is what it should be, and then for exactly its value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/clock.h"
#include "platform/numbers.h"

namespace {

__extension__ typedef __int128 Wide;  // holds every 64-bit value, signed or not

// The value of a text of decimal digits (an optional '-' first), worked out digit by digit;
// nullopt when it is no such text or does not fit in 64 bits with its sign.
std::optional<Wide> reference(const std::string& s) {
  std::size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  if (i == s.size()) return std::nullopt;
  Wide v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
    if (v > (Wide{1} << 64)) return std::nullopt;
  }
  return s[0] == '-' ? -v : v;
}

template <class T>
void checkWhole(const std::string& s, T lo, T hi) {
  const auto got = tovik::parseWhole<T>(s, lo, hi);
  const auto want = reference(s);
  const bool negative = !s.empty() && s[0] == '-';
  const bool ok = want && !(negative && !std::is_signed_v<T>) && *want >= lo && *want <= hi;
  if (got.has_value() != ok) std::abort();
  if (got && *got != *want) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // --seed
  checkWhole<std::uint64_t>(text, 0, UINT64_MAX);
  // frame counts and indices of the driver, sizes of --window
  checkWhole<std::int64_t>(text, 0, INT64_MAX);
  checkWhole<std::int64_t>(text, INT64_MIN, INT64_MAX);
  checkWhole<int>(text, 64, 16384);

  if (auto v = tovik::parseReal(text); v && !std::isfinite(*v)) std::abort();

  // --clock: a date of the calendar or whole seconds, within the years the clock takes.
  double t = -1;
  if (tovik::due::parseClockArg(text, t)) {
    const double last = tovik::due::fromParts(9999, 12, 31, 23, 59, 59);
    if (!(t >= 0 && t <= last) || t != std::floor(t)) std::abort();
    if (text.find('-') == std::string::npos && reference(text) != static_cast<Wide>(t)) std::abort();
  }
  return 0;
}
