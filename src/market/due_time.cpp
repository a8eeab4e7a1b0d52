/*
 * Reads, writes, limits and displays due times, all in seconds.
 */
#include "market/due_time.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/storage.h"

namespace tovik::duetime {

namespace {
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string twoDigits(std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

std::optional<double> read(const Storage& st, const std::string& file) {
  std::optional<std::string> line = st.readLine(file);
  if (!line) return std::nullopt;
  // Spaces and tabs around the number are dropped first, so a padded line still parses.
  return parseReal(trimmed(*line));
}

bool write(Storage& st, const std::string& file, double due, bool whole) {
  return st.writeLine(file, due::format(due, whole));
}

// Rounding each part can differ from rounding the sum: 100.4 and 10.4 give 110, not 111.
double after(double now, double wait) { return roundEven(now) + roundEven(wait); }

double heldToWait(double due, double now, double wait, bool whole) {
  const double latest = whole ? after(now, wait) : now + wait;
  // With now 1000 and a wait of 10800, a due time of 20000 is cut to 11800, while 5000 stays as it
  // is.
  return due > latest ? latest : due;
}

std::string countdown(double now, double due) {
  const double s = due::remaining(now, due);
  const double hours = std::floor(s / 3600);
  // 3725 seconds left give 1 hour, 2 minutes and 5 seconds, shown as "01:02:05"; hours above 99
  // simply take more digits.
  const double minutes = std::floor(s / 60 - hours * 60);
  const double seconds = std::floor(s - std::floor(s / 60) * 60);
  return twoDigits(static_cast<std::int64_t>(hours)) + ":" + twoDigits(static_cast<std::int64_t>(minutes)) + ":" +
         twoDigits(static_cast<std::int64_t>(seconds));
}

}  // namespace tovik::duetime
