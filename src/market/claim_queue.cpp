/*
 * Keeps the queue of reward players in storage. Adding and freeing both load the whole queue,
 * change one slot and the count, and write everything back. The count is kept separately from the
 * slots, so it can be higher than the number of filled ones.
 */
#include "market/claim_queue.h"

#include <algorithm>
#include <optional>

#include "game/global_keys.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/value.h"
#include "platform/world.h"

namespace tovik {

namespace {

using namespace claimfile;

// A count the game could have written; what lies beyond is cut to it.
constexpr std::int64_t kMostClaimable = 1000000;

// A stored -3 becomes 0 and 2000000 becomes 1000000, so adding or taking one afterwards cannot
// overflow.
std::int64_t heldCount(double v) { return std::clamp<std::int64_t>(roundToInt(v), 0, kMostClaimable); }

// Writes the queue's seventeen keys over the stored map (keys the game does not know stay).
bool storeQueue(Storage& st, const ClaimQueue& q) {
  ValueMap m = st.loadMap(kQueue).value_or(ValueMap{});
  for (int p = 1; p <= kSlots; ++p) m[slotKey(p)] = Value(q.slots[static_cast<std::size_t>(p - 1)]);
  m[kClaimable] = Value(q.claimable);
  return st.saveMap(kQueue, m);
}

}  // namespace

bool ClaimQueue::empty(int p) const { return player(p) == 0; }

std::int64_t ClaimQueue::player(int p) const {
  // Guards the array: slot 0 or 17 would index outside it, so both answer 0, the same as an empty
  // slot.
  if (p < 1 || p > kSlots) return 0;
  return roundToInt(textToNumber(slots[static_cast<std::size_t>(p - 1)]));
}

ClaimQueue loadClaimQueue(Storage& st) {
  ClaimQueue q;
  // A slot whose key is absent from the stored map keeps this "0" and so reads as empty.
  q.slots.fill("0");
  const std::optional<ValueMap> stored = st.loadMap(kQueue);
  if (!stored) {
    ValueMap fresh;
    for (int p = 1; p <= kSlots; ++p) fresh[slotKey(p)] = Value("0");
    fresh[kClaimable] = Value("0");
    st.saveMap(kQueue, fresh);
    return q;
  }
  for (int p = 1; p <= kSlots; ++p)
    if (auto it = stored->find(slotKey(p)); it != stored->end()) q.slots[static_cast<std::size_t>(p - 1)] = it->second.text();
  if (auto it = stored->find(kClaimable); it != stored->end()) q.claimable = heldCount(it->second.num());
  return q;
}

void queueRewardPlayer(World& world, int number) {
  const std::string text = std::to_string(number);
  // Set before the storage check, so the number is published even when there is nowhere to save
  // the queue.
  world.globals().set(global::playerreward, text);
  Storage* st = world.svc().storage;
  if (!st) return;
  ClaimQueue q = loadClaimQueue(*st);
  // The loop does not stop at the first hit, so the last empty slot wins: with 3 and 7 empty, this
  // ends at 7. It stays 0 when the queue is full.
  int free = 0;
  for (int p = 1; p <= kSlots; ++p)
    if (q.empty(p)) free = p;
  q.claimable = heldCount(static_cast<double>(q.claimable) + 1);
  if (free != 0) q.slots[static_cast<std::size_t>(free - 1)] = text;
  storeQueue(*st, q);
}

bool freeClaimSlot(Storage& st, int p) {
  ClaimQueue q = loadClaimQueue(st);
  if (p >= 1 && p <= kSlots) q.slots[static_cast<std::size_t>(p - 1)] = "0";
  q.claimable = heldCount(static_cast<double>(q.claimable) - 1);
  return storeQueue(st, q);
}

}  // namespace tovik
