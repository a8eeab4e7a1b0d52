#pragma once
// The game with a saved club and a stored claim queue, taken to the claim screen; and the way a
// won match is left, for the rewards popup.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/global_keys.h"
#include "game/screens.h"
#include "market/buyplayerfree.h"
#include "market/claim_queue.h"
#include "market/claimcontroller.h"
#include "market/market_fixture.h"
#include "market/transferplayerfree.h"

namespace tovik::test {

inline constexpr char kClaimScreen[] = "Room6_claimplayerX";

// A queue file as the game writes it: slots p1..p16 (index 0..15) and the count.
inline ValueMap claimQueueMap(const std::vector<std::string>& slots, Value claimable) {
  ValueMap m;
  for (int p = 1; p <= claimfile::kSlots; ++p) {
    const std::size_t i = static_cast<std::size_t>(p - 1);
    m[claimfile::slotKey(p)] = Value(i < slots.size() ? slots[i] : std::string("0"));
  }
  m[claimfile::kClaimable] = std::move(claimable);
  return m;
}

// The queue with these players in the highest slots, the first number in p16, the next in p15...
inline ValueMap queuedPlayers(const std::vector<std::string>& fromTop) {
  std::vector<std::string> slots(claimfile::kSlots, "0");
  for (std::size_t k = 0; k < fromTop.size(); ++k) slots[claimfile::kSlots - 1 - k] = fromTop[k];
  return claimQueueMap(slots, Value(static_cast<double>(fromTop.size())));
}

// The stored queue's slots p1..p16 as text ("?" for a missing key) and its count.
inline std::vector<std::string> storedQueueSlots(TestWorld& tw) {
  std::vector<std::string> out;
  const ValueMap m = tw.storage().loadMap(claimfile::kQueue).value_or(ValueMap{});
  for (int p = 1; p <= claimfile::kSlots; ++p) {
    auto it = m.find(claimfile::slotKey(p));
    out.push_back(it == m.end() ? "?" : it->second.text());
  }
  return out;
}
inline double storedClaimable(TestWorld& tw) {
  const ValueMap m = tw.storage().loadMap(claimfile::kQueue).value_or(ValueMap{});
  auto it = m.find(claimfile::kClaimable);
  return it == m.end() ? -1 : it->second.num();
}

inline std::vector<TransferPlayerFree*> claimCards(TestWorld& tw) { return tw.world().all<TransferPlayerFree>(); }

// Opens the claim popup of the index-th card and lets its claim button appear.
inline void openClaim(TestWorld& tw, std::size_t index) {
  const Point p = claimCards(tw).at(index)->hitCentre();
  tw.tap(p.x, p.y);
  tw.run(TransferPlayerFree::kBuyDelay);
}

// Leaves a won match as the match board does: the rewards popup is made, then the screen changes
// to the room the match was launched from.
inline void leaveWonMatch(TestWorld& tw, const std::string& backroom) {
  World& w = tw.world();
  w.globals().set(global::backroom, backroom);
  w.globals().set(global::winner, true);
  inHandler(tw, profile(w), [&] {
    w.create(kind::rewards);
    w.gotoScreen(backroom);
  });
}

}  // namespace tovik::test
