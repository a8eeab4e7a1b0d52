/*
 * Reads and writes the elite season as a key-value map, with limits applied to the values on the
 * way in. Changes go through load, modify and save of the whole map, so keys this code does not
 * know survive. A map that cannot be loaded ends a change with false and nothing is written.
 */
#include "competitions/elite/elite_file.h"

#include <algorithm>

#include "platform/storage.h"
#include "platform/value.h"

namespace tovik {

namespace {

// Far beyond anything a season reaches, so that no sum of counts can overflow.
constexpr std::int64_t kMaxCount = 1000;
constexpr std::int64_t kMaxSeason = 1000000000;

// Limits apply to a stored value only; an absent key gives `missing` as it is. A stored division
// of 9 is read as 5, a count of -2 as 0.
std::int64_t count(const ValueMap& m, const char* key, std::int64_t lo, std::int64_t hi,
                   std::int64_t missing) {
  auto it = m.find(key);
  if (it == m.end()) return missing;
  return std::clamp(it->second.integer(), lo, hi);
}

const char* keyOf(SeasonResult r) {
  switch (r) {
    case SeasonResult::won: return elite_key::won;
    case SeasonResult::draw: return elite_key::draw;
    case SeasonResult::lost: break;
  }
  // Reached for a loss, and it also gives a value outside the enum a valid key.
  return elite_key::lost;
}

}  // namespace

std::optional<EliteSeason> loadEliteSeason(const Storage& storage) {
  std::optional<ValueMap> m = storage.loadMap(kEliteFile);
  if (!m) return std::nullopt;
  EliteSeason s;
  s.lost = count(*m, elite_key::lost, 0, kMaxCount, 0);
  s.won = count(*m, elite_key::won, 0, kMaxCount, 0);
  s.draw = count(*m, elite_key::draw, 0, kMaxCount, 0);
  s.currentdiv =
      static_cast<int>(count(*m, elite_key::currentdiv, kTopDivision, kEntryDivision, kEntryDivision));
  s.seasoncount = count(*m, elite_key::seasoncount, 1, kMaxSeason, 1);
  return s;
}

// Does not look for a stored season first, so calling it during one would start the leagues over.
bool createEliteSeason(Storage& storage) {
  return storage.saveMap(kEliteFile, {{elite_key::lost, "0"},
                                      {elite_key::won, "0"},
                                      {elite_key::draw, "0"},
                                      {elite_key::currentdiv, "5"},
                                      {elite_key::seasoncount, "1"}});
}

bool saveEliteSeason(Storage& storage, const EliteSeason& season) {
  std::optional<ValueMap> m = storage.loadMap(kEliteFile);
  if (!m) return false;
  (*m)[elite_key::lost] = season.lost;
  (*m)[elite_key::won] = season.won;
  (*m)[elite_key::draw] = season.draw;
  (*m)[elite_key::currentdiv] = season.currentdiv;
  (*m)[elite_key::seasoncount] = season.seasoncount;
  return storage.saveMap(kEliteFile, *m);
}

// The old count is held to 999 before 1 is added, so the sum never passes kMaxCount: a stored 1000
// stays 1000. A missing or negative count becomes 1.
bool addSeasonResult(Storage& storage, SeasonResult result) {
  std::optional<ValueMap> m = storage.loadMap(kEliteFile);
  if (!m) return false;
  const char* key = keyOf(result);
  (*m)[key] = count(*m, key, 0, kMaxCount - 1, 0) + 1;
  return storage.saveMap(kEliteFile, *m);
}

}  // namespace tovik
