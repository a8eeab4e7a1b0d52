#pragma once
// The whole game, taken straight to one of the screens outside a match, with the club saved
// beforehand where a test needs particular funds, levels or boosters.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/world.h"
#include "profile/player_data.h"
#include "support/test_world.h"

namespace tovik::test {

inline TestWorldOptions navWorld(std::vector<std::pair<std::string, Value>> clubChanges = {},
                                 std::vector<std::tuple<std::string, std::string, Value>> settings = {}) {
  TestWorldOptions o;
  o.settings = std::move(settings);
  o.beforeStart = [changes = std::move(clubChanges)](Host& h) {
    ValueMap m = PlayerData::newGameValues();
    for (const auto& [k, v] : changes) m[k] = v;
    h.storage().saveMap(PlayerData::kFile, m);
  };
  return o;
}

// Goes to a screen at once and lets its first frame run.
inline void openScreen(TestWorld& tw, const std::string& screen) {
  tw.world().gotoScreen(screen);
  tw.run(1);
}

// Frames after which the whole menu column stands, faded in.
inline constexpr int kMenuBuilt = 100;

inline PlayerData& clubOf(TestWorld& tw) { return *tw.first<PlayerData>(); }

// The id of the first component of a kind, 0 when none: a new id means the screen was rebuilt.
inline std::uint64_t idOf(TestWorld& tw, const std::string& kind) {
  Component* c = tw.first(kind);
  return c ? c->id() : 0;
}

}  // namespace tovik::test
