#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string_view>

#include "platform/numbers.h"
#include "platform/value.h"

namespace tovik {

namespace {
// Seconds from 1980-01-01 00:00:00 to the given local date, counted on the calendar (no time
// zone shifts): the due-time epoch is local time.
double civilSeconds(int y, int m, int d, int hh, int mm, int ss) {
  // Days from civil, proleptic Gregorian.
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const long long days = static_cast<long long>(era) * 146097 + static_cast<long long>(doe) - 719468;
  const long long epoch1980 = 3652;  // days from 1970-01-01 to 1980-01-01
  return static_cast<double>((days - epoch1980) * 86400 + hh * 3600 + mm * 60 + ss);
}
}  // namespace

double RealClock::now() const {
  using namespace std::chrono;
  const auto t = system_clock::now();
  const std::time_t tt = system_clock::to_time_t(t);
  std::tm lt{};
  localtime_r(&tt, &lt);
  const double frac = duration<double>(t.time_since_epoch()).count() - static_cast<double>(tt);
  return civilSeconds(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec) + frac;
}

namespace due {
double fromParts(int year, int month, int day, int hour, int minute, int second) {
  return civilSeconds(year, month, day, hour, minute, second);
}
double addHours(double t, double hours) { return t + hours * 3600.0; }
double span(double a, double b) { return b - a; }
bool reached(double nowT, double dueT) { return nowT >= dueT; }
double remaining(double nowT, double dueT) { return dueT > nowT ? dueT - nowT : 0; }

bool parse(const std::string& text, double& out) {
  bool digit = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') digit = true;
  }
  if (!digit) return false;
  out = textToNumber(text);
  return std::isfinite(out);
}

std::string format(double t, bool rounded) {
  // Room for every finite double written out in full (309 digits before the point at most), so
  // that what is written is the number, never its first digits.
  char buf[400];
  if (rounded) std::snprintf(buf, sizeof buf, "%.0f", std::nearbyint(t));
  else std::snprintf(buf, sizeof buf, "%.6f", t);
  return buf;
}

bool parseClockArg(const std::string& text, double& out) {
  constexpr int kFirstYear = 1980, kLastYear = 9999;
  // A field of exactly `width` digits within [lo, hi], starting at `at`.
  auto field = [&](std::size_t at, std::size_t width, int lo, int hi) -> std::optional<int> {
    if (at + width > text.size()) return std::nullopt;
    return parseWhole<int>(std::string_view(text).substr(at, width), lo, hi);
  };
  const bool date = text.size() > 4 && text[4] == '-';
  if (!date) {
    const auto last = static_cast<std::int64_t>(fromParts(kLastYear, 12, 31, 23, 59, 59));
    auto secs = parseWhole<std::int64_t>(text, 0, last);
    if (!secs) return false;
    out = static_cast<double>(*secs);
    return true;
  }
  // Each separator is where the form puts it, and the text ends after one of the three forms.
  auto sep = [&](std::size_t at, char c) { return at < text.size() && text[at] == c; };
  const std::size_t n = text.size();
  if (n != 10 && n != 16 && n != 19) return false;
  if (!sep(7, '-') || (n > 10 && (!sep(10, 'T') || !sep(13, ':'))) || (n > 16 && !sep(16, ':'))) return false;
  auto y = field(0, 4, kFirstYear, kLastYear), mo = field(5, 2, 1, 12);
  if (!y || !mo) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (*y % 4 == 0 && *y % 100 != 0) || *y % 400 == 0;
  const int monthDays = kDays[*mo - 1] + (*mo == 2 && leap ? 1 : 0);
  auto d = field(8, 2, 1, monthDays);
  auto h = n > 10 ? field(11, 2, 0, 23) : std::optional<int>(0);
  auto mi = n > 10 ? field(14, 2, 0, 59) : std::optional<int>(0);
  auto s = n > 16 ? field(17, 2, 0, 59) : std::optional<int>(0);
  if (!d || !h || !mi || !s) return false;
  out = fromParts(*y, *mo, *d, *h, *mi, *s);
  return true;
}
}  // namespace due

}  // namespace tovik
