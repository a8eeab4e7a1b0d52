#pragma once
// Due times of the whole game: a moment kept as seconds since 1980-01-01 00:00:00 local time,
// written as decimal text on the only line of a one-line file of the save folder. The market's
// refresh and the free-money bonus keep theirs this way. A line that is no number means no wait.
#include <optional>
#include <string>

namespace tovik {

class Storage;

namespace duetime {

// The market's wait between two refreshes, and the cut a speed-up takes off it (more than the
// whole wait, so a speed-up always ends it).
inline constexpr double kRefreshWait = 10800;
inline constexpr double kSpeedUpCut = 11000;

// The stored due time; nullopt when the file is missing or its line is not a number (both mean
// that no wait is pending).
std::optional<double> read(const Storage& st, const std::string& file);
// Writes a due time (as whole seconds when `whole`); false when the write failed.
bool write(Storage& st, const std::string& file, double due, bool whole);

// The due time of a wait of `wait` seconds starting now: now and the wait each rounded to whole
// seconds, as the market stores it.
double after(double now, double wait);
// A due time further ahead than a whole wait from now (the clock was set back) is held to now plus
// the wait, so that a wait never grows past its length. `whole`: the limit as after() makes it (for
// due times stored in whole seconds); otherwise now plus the wait exactly.
double heldToWait(double due, double now, double wait, bool whole = true);

// The countdown "hh:mm:ss" from now to the due time (00:00:00 once it is reached).
std::string countdown(double now, double due);

}  // namespace duetime
}  // namespace tovik
