#pragma once
// The profile's tests: clubs saved before the start (support/club_fixture.h) and a squad place for
// the line-up saves.
#include <string>
#include <utility>
#include <vector>

#include "platform/world.h"
#include "profile/lineup_place.h"
#include "profile/player_data.h"
#include "support/club_fixture.h"
#include "support/test_world.h"

namespace tovik::test {

// 14 slots holding the same player, 2 empty.
inline ValueMap fourteenOf(int player, const ClubChanges& changes = {}) {
  ClubChanges all;
  for (int n = 1; n <= 14; ++n) all.emplace_back(profile_key::slot(n), std::to_string(player));
  all.insert(all.end(), changes.begin(), changes.end());
  return savedClub(all);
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

}  // namespace tovik::test
