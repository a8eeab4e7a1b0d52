#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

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
  char buf[64];
  if (rounded) std::snprintf(buf, sizeof buf, "%.0f", std::nearbyint(t));
  else std::snprintf(buf, sizeof buf, "%.6f", t);
  return buf;
}

bool parseClockArg(const std::string& text, double& out) {
  int y, mo, d, h = 0, mi = 0, s = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) >= 3 && text.find('-') != std::string::npos) {
    out = fromParts(y, mo, d, h, mi, s);
    return true;
  }
  return parse(text, out);
}
}  // namespace due

}  // namespace tovik
