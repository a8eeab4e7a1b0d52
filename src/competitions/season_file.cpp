/*
 * Counts a result by loading the whole season map, raising one entry and writing the map back.
 */
#include "competitions/season_file.h"

#include <optional>

#include "platform/storage.h"
#include "platform/value.h"

namespace tovik {

bool countSeasonResult(Storage& storage, const std::string& count) {
  std::optional<ValueMap> season = storage.loadMap(kSeasonFile);
  if (!season) return true;
  Value& v = (*season)[count];
  v = v.num() + 1;
  return storage.saveMap(kSeasonFile, *season);
}

}  // namespace tovik
