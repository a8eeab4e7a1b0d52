#pragma once
// claimplayers.dat: the reward players won with a cup final and not yet claimed. Sixteen slots
// "p1".."p16", each a player number as decimal text or "0" when empty, and "claimable", the count
// of players queued and not claimed. The profile's reset leaves the file alone.
#include <array>
#include <cstdint>
#include <string>

namespace tovik {

class Storage;
class World;

namespace claimfile {
inline constexpr char kQueue[] = "claimplayers.dat";
inline constexpr char kClaimable[] = "claimable";
inline constexpr int kSlots = 16;
// The key of queue slot p (1..16).
inline std::string slotKey(int p) { return "p" + std::to_string(p); }
}  // namespace claimfile

struct ClaimQueue {
  // Slots 1..16 at index 0..15, as stored: a value equal to 0 as a number ("0", 0, "abc") is empty.
  std::array<std::string, claimfile::kSlots> slots;
  std::int64_t claimable = 0;

  bool empty(int p) const;
  // The player number in slot p; 0 when the slot is empty or past the queue.
  std::int64_t player(int p) const;
};

// The queue as stored. A missing file (or one that cannot be read) is made with every key "0" and
// saved at once.
ClaimQueue loadClaimQueue(Storage& st);

// Puts a reward player (204, 205 or 206) into the highest-numbered empty slot, counts him and
// keeps his number in `playerreward`. A full queue stores nothing but still counts him.
void queueRewardPlayer(World& world, int number);

// A claim: slot p is empty again and the count one lower (never below 0). False when the save
// failed.
bool freeClaimSlot(Storage& st, int p);

}  // namespace tovik
