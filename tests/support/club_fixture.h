#pragma once
// A club saved before the game starts (the new game's save with the keys a test needs changed)
// and what the tests read back of it.
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/storage.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"
#include "support/test_world.h"

namespace tovik::test {

using ClubChanges = std::vector<std::pair<std::string, Value>>;
// Settings stored before the start: {section, key, value}.
using StoredSettings = std::vector<std::tuple<std::string, std::string, Value>>;

// The new game's save with some keys replaced.
inline ValueMap savedClub(const ClubChanges& changes = {}) {
  ValueMap m = PlayerData::newGameValues();
  for (const auto& [k, v] : changes) m[k] = v;
  return m;
}

// The game on a save folder that holds this club, made when the host exists (so it can read the
// player database), and these settings.
inline TestWorldOptions withSavedClub(std::function<ValueMap(Host&)> club, StoredSettings settings = {}) {
  TestWorldOptions o;
  o.settings = std::move(settings);
  o.beforeStart = [club = std::move(club)](Host& h) { h.storage().saveMap(PlayerData::kFile, club(h)); };
  return o;
}
inline TestWorldOptions withSavedClub(ValueMap club, StoredSettings settings = {}) {
  return withSavedClub([club = std::move(club)](Host&) { return club; }, std::move(settings));
}

inline PlayerData& club(TestWorld& tw) { return *tw.first<PlayerData>(); }

inline ValueMap storedClub(TestWorld& tw) {
  return tw.storage().loadMap(PlayerData::kFile).value_or(ValueMap{});
}

// The player numbers of the stored slots 1..16.
inline std::vector<std::int64_t> storedSlots(TestWorld& tw) {
  ValueMap m = storedClub(tw);
  std::vector<std::int64_t> out;
  for (int n = 1; n <= PlayerData::kSlots; ++n) out.push_back(m[profile_key::slot(n)].integer());
  return out;
}

}  // namespace tovik::test
