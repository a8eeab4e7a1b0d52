#include "platform/value.h"

#include <cmath>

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
  double v = 0;
  bool any = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    v = v * 10 + (s[i] - '0');
    ++i;
    any = true;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    double scale = 0.1;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      v += (s[i] - '0') * scale;
      scale /= 10;
      ++i;
      any = true;
    }
  }
  if (!any) return 0;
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
