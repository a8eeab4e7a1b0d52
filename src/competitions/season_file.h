#pragma once
// es.dat: the state of the elite league season under way, a key-value map in the protected form.
// Its owner (the elite leagues) makes it; the match's booking and the forfeit watch only count
// results into it while it exists.
#include <string>

namespace tovik {

class Storage;

inline constexpr char kSeasonFile[] = "es.dat";
// The season's counts of results.
inline constexpr char kSeasonWon[] = "won";
inline constexpr char kSeasonDraw[] = "draw";
inline constexpr char kSeasonLost[] = "lost";

// Adds one to a count of the season (by its numeric value) when the file exists and can be read;
// nothing is made when it is missing. False only when the write failed.
bool countSeasonResult(Storage& storage, const std::string& count);

}  // namespace tovik
