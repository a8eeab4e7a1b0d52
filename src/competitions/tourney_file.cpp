/*
 * Keeps stage results in a stored key-value map, loading it afresh for each read or update.
 * resetStageResults creates the map, and recording needs it to exist already.
 */
#include "competitions/tourney_file.h"

#include "competitions/tourney1.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"

namespace tovik {

void recordStageResult(World& w, const std::string& result) {
  if (PlayerData* pd = profile(w)) recordStageResult(*w.svc().storage, pd->cupstage, result);
}

void recordStageResult(Storage& storage, std::int64_t stage, const std::string& result) {
  std::optional<ValueMap> m = storage.loadMap(kTourneyFile);
  // Stops here rather than saving a map that would hold this one stage alone.
  if (!m) return;
  (*m)[std::to_string(stage)] = result;
  storage.saveMap(kTourneyFile, *m);
}

void resetStageResults(World& w) {
  // Built from empty without loading, so the old file's state does not matter.
  ValueMap m;
  for (int n = 1; n <= Tourney1::kMaxStages; ++n) m[std::to_string(n)] = kNotPlayed;
  w.svc().storage->saveMap(kTourneyFile, m);
}

std::optional<std::string> stageResult(Storage& storage, const std::string& key) {
  std::optional<ValueMap> m = storage.loadMap(kTourneyFile);
  if (!m) return std::nullopt;
  auto it = m->find(key);
  if (it == m->end()) return std::nullopt;
  return it->second.text();
}

}  // namespace tovik
