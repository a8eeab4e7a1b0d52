#pragma once
// The whole game, taken straight to one of the screens outside a match, with the club saved
// beforehand where a test needs particular funds, levels or boosters.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/world.h"
#include "profile/player_data.h"
#include "support/club_fixture.h"
#include "support/test_world.h"

namespace tovik::test {

inline TestWorldOptions navWorld(const ClubChanges& clubChanges = {}, StoredSettings settings = {}) {
  return withSavedClub(savedClub(clubChanges), std::move(settings));
}

// Goes to a screen at once and lets its first frame run.
inline void openScreen(TestWorld& tw, const std::string& screen) {
  tw.world().gotoScreen(screen);
  tw.run(1);
}

// Frames after which the whole menu column stands, faded in.
inline constexpr int kMenuBuilt = 100;

// The id of the first component of a kind, 0 when none: a new id means the screen was rebuilt.
inline std::uint64_t idOf(TestWorld& tw, const std::string& kind) {
  Component* c = tw.first(kind);
  return c ? c->id() : 0;
}

}  // namespace tovik::test
