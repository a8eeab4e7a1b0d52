// The market's files come back from the save folder as outside bytes: claimplayers.dat (the
// reward players to claim), transferdata.dat (the owned players), tl_nummerlist.dat (the listed
// offers) and the one-line files save_file1.txt (the refresh's due time) and save_file2.txt (the
// purchase count). Whatever they hold, a read never crashes, counts stay within what the game
// writes, and what a writer puts into a file it could read is read back. Each input is every
// file's bytes as they are on disk, and then every map file's body behind a right header, so that
// the readers of the values are reached.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz_files.h"
#include "market/claim_queue.h"
#include "market/due_time.h"
#include "market/market_files.h"
#include "platform/clock.h"
#include "platform/storage.h"
#include "platform/world.h"

namespace {

using namespace tovik;

constexpr std::int64_t kMostClaimable = 1000000;

void checkClaims(World& world, Storage& st) {
  const bool readable = st.loadMap(claimfile::kQueue).has_value();
  const ClaimQueue before = loadClaimQueue(st);
  if (before.claimable < 0 || before.claimable > kMostClaimable) std::abort();
  if (!readable && st.loadMap(claimfile::kQueue)->size() != claimfile::kSlots + 1) std::abort();  // made anew
  int free = 0;
  for (int p = 1; p <= claimfile::kSlots; ++p)
    if (before.empty(p)) free = p;
  queueRewardPlayer(world, 205);
  const ClaimQueue after = loadClaimQueue(st);
  if (after.claimable != std::min(before.claimable + 1, kMostClaimable)) std::abort();
  if (free != 0 && after.player(free) != 205) std::abort();
  if (!freeClaimSlot(st, free) || loadClaimQueue(st).claimable != std::max<std::int64_t>(after.claimable - 1, 0))
    std::abort();
}

void checkOwned(Storage& st) {
  const bool readable = st.loadMap(marketfile::kOwned).has_value();
  const ValueMap owned = marketfile::loadOwnedOrCreate(st);
  if (!readable && owned != ValueMap{{"0", Value("0")}}) std::abort();
  for (std::int64_t n : {0, 16, 204, 500}) marketfile::isOwned(owned, n);
  if (!marketfile::addOwned(st, 204) || !marketfile::isOwned(marketfile::loadOwned(st), 204)) std::abort();
}

void checkListed(Storage& st) {
  if (std::optional<ValueMap> listed = st.loadMap(marketfile::kListed))
    for (int slot = 0; slot <= 6; ++slot) marketfile::listedIn(*listed, slot);
}

void checkLines(Storage& st, double now) {
  // The refresh's due time as the refresh button takes it: held to one wait from now, written back
  // when it had to be, and counted down.
  if (std::optional<double> due = duetime::read(st, marketfile::kRefreshDue)) {
    if (!std::isfinite(*due)) std::abort();
    const double held = duetime::heldToWait(*due, now, duetime::kRefreshWait);
    if (held > duetime::after(now, duetime::kRefreshWait)) std::abort();
    if (!duetime::write(st, marketfile::kRefreshDue, held, true)) std::abort();
    const std::optional<double> back = duetime::read(st, marketfile::kRefreshDue);
    if (!back || *back != std::nearbyint(held)) std::abort();
    const std::string left = duetime::countdown(now, held);
    if (left.size() != 8 || left[2] != ':' || left[5] != ':') std::abort();
  }
  // The purchase count goes up by one, whatever the line held.
  const std::optional<std::string> count = st.readLine(marketfile::kPurchaseCount);
  marketfile::countPurchase(st);
  if (st.readLine(marketfile::kPurchaseCount).has_value() != count.has_value()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzing::SaveFolder folder("fuzz-market-files");
  const double now = due::fromParts(2027, 1, 1, 12, 0, 0);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (bool sealed : {false, true}) {
    const std::string file = sealed ? Storage::sealMapBody(bytes) : bytes;
    folder.clear();
    for (const char* name : {claimfile::kQueue, marketfile::kOwned, marketfile::kListed}) folder.put(name, file);
    if (!sealed) {
      folder.put(marketfile::kRefreshDue, bytes);
      folder.put(marketfile::kPurchaseCount, bytes);
    }
    Storage st(folder.path(), static_cast<const DataFiles*>(nullptr));
    fuzzing::BareWorld bare(&st, nullptr, 1);
    checkClaims(bare.world, st);
    checkOwned(st);
    checkListed(st);
    checkLines(st, now);
  }
  return 0;
}
