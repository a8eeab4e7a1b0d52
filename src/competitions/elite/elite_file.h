#pragma once
// es.dat: the season of the elite leagues, a key-value map in the protected form. The league
// panel creates it at career level 11; after that every writer (the panel's rollover, the result
// booking, the forfeit watch) loads the whole map, changes its keys and saves it, and only when
// the file is there. Nothing deletes it, so a career that reaches the leagues again resumes the
// stored season.
#include <cstdint>
#include <optional>

namespace tovik {

class Storage;

inline constexpr char kEliteFile[] = "es.dat";

namespace elite_key {
// es.dat
inline constexpr char lost[] = "lost";                // this season's losses
inline constexpr char won[] = "won";                  // this season's wins
inline constexpr char draw[] = "draw";                // this season's draws
inline constexpr char currentdiv[] = "currentdiv";    // 1 (top) to 5 (entry)
inline constexpr char seasoncount[] = "seasoncount";  // the current season's number, from 1
// Settings of the section "profile data" (the title flag "ec" is the profile's own key).
inline constexpr char ecr[] = "ecr";  // 1 once the finished season's popup has been shown
}  // namespace elite_key

inline constexpr int kSeasonMatches = 8;
inline constexpr int kTopDivision = 1;
inline constexpr int kEntryDivision = 5;

// One season as es.dat holds it, every value held to what the game itself writes.
struct EliteSeason {
  std::int64_t lost = 0;
  std::int64_t won = 0;
  std::int64_t draw = 0;
  int currentdiv = kEntryDivision;
  std::int64_t seasoncount = 1;

  std::int64_t matches() const { return won + lost + draw; }
  std::int64_t points() const { return 3 * won + draw; }
  // Eight results end a season; a ninth (a forfeit on top of a booked result) still ends it.
  bool finished() const { return matches() >= kSeasonMatches; }
};

// The stored season by the numeric value of its keys; nullopt when es.dat is missing or cannot be
// read. A division outside 1..5 is held to the nearer end, a count below 0 read as 0.
std::optional<EliteSeason> loadEliteSeason(const Storage& storage);

// A new file for the first season: division 5, season 1, no results, the values as texts.
bool createEliteSeason(Storage& storage);

// Writes the season's five keys (as numbers) into the stored map; nothing when es.dat is missing.
bool saveEliteSeason(Storage& storage, const EliteSeason& season);

// One season match's result.
enum class SeasonResult { won, draw, lost };

// Adds one result to the season's counts, by the stored count's numeric value; nothing when
// es.dat is missing. A forfeited season match is a loss. True when the file was written.
bool addSeasonResult(Storage& storage, SeasonResult result);

}  // namespace tovik
