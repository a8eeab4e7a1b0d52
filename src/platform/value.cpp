#include "platform/value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/numbers.h"

namespace tovik {

double textToNumber(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    neg = s[i] == '-';
    ++i;
  }
  // Find the span of the number, then convert it in one go so that "0.3" reads as the same
  // double the literal 0.3 is (adding digit by digit drifts in the last place).
  const std::size_t start = i;
  bool any = false, wholeNonZero = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    wholeNonZero = wholeNonZero || s[i] != '0';
    ++i;
    any = true;
  }
  std::size_t end = i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      ++i;
      any = true;
    }
    end = i;
  }
  if (!any) return 0;
  std::string span = s.substr(start, end - start);
  if (span.front() == '.') span.insert(span.begin(), '0');
  if (span.back() == '.') span.pop_back();
  double v = 0;
  auto res = std::from_chars(span.data(), span.data() + span.size(), v, std::chars_format::fixed);
  if (res.ec == std::errc::result_out_of_range)
    v = wholeNonZero ? std::numeric_limits<double>::max() : 0.0;  // too long to hold: clamp
  else if (res.ec != std::errc())
    v = 0;
  return neg ? -v : v;
}

double Value::num() const {
  if (auto d = std::get_if<double>(&v_)) return *d;
  return textToNumber(std::get<std::string>(v_));
}

std::int64_t Value::integer() const { return roundToInt(num()); }

std::string Value::text() const {
  if (auto s = std::get_if<std::string>(&v_)) return *s;
  return numText(std::get<double>(v_));
}

}  // namespace tovik
