#pragma once
// A whole game whose club was saved before the start, and a squad place for the line-up saves.
#include <string>
#include <utility>
#include <vector>

#include "platform/world.h"
#include "profile/lineup_place.h"
#include "profile/player_data.h"
#include "support/test_world.h"

namespace tovik::test {

// The new game's save with some keys replaced.
inline ValueMap savedClub(std::vector<std::pair<std::string, Value>> changes = {}) {
  ValueMap m = PlayerData::newGameValues();
  for (auto& [k, v] : changes) m[k] = v;
  return m;
}

inline TestWorldOptions withSavedClub(ValueMap club,
                                      std::vector<std::tuple<std::string, std::string, Value>> settings = {}) {
  TestWorldOptions o;
  o.settings = std::move(settings);
  o.beforeStart = [club = std::move(club)](Host& h) { h.storage().saveMap(PlayerData::kFile, club); };
  return o;
}

// 14 slots holding the same player, 2 empty.
inline ValueMap fourteenOf(int player, std::vector<std::pair<std::string, Value>> changes = {}) {
  ValueMap m = savedClub();
  for (int n = 1; n <= 14; ++n) m["p" + std::to_string(n)] = std::to_string(player);
  for (auto& [k, v] : changes) m[k] = v;
  return m;
}

inline constexpr int kRatedFifty = 103;  // a row of the database rated 50

struct TestPlace : Component, LineupPlace {};

// Puts the 16 places of a squad screen on the current screen, holding these player numbers.
inline void placeSquad(World& w, const std::vector<std::int64_t>& numbers) {
  if (!w.kindExists("testplace")) w.registerKind<TestPlace>("testplace");
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    auto* p = w.create<TestPlace>("testplace");
    p->number = static_cast<int>(i) + 1;
    p->playernumber = numbers[i];
  }
}

inline ValueMap storedClub(TestWorld& tw) { return tw.storage().loadMap(PlayerData::kFile).value_or(ValueMap{}); }

inline std::vector<std::int64_t> storedSlots(TestWorld& tw) {
  ValueMap m = storedClub(tw);
  std::vector<std::int64_t> out;
  for (int n = 1; n <= 16; ++n) out.push_back(m["p" + std::to_string(n)].integer());
  return out;
}

}  // namespace tovik::test
