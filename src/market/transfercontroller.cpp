/*
 * Picks players from the rows of players.csv and hands them to the offer cards, or puts the stored
 * list back on the cards. Creation copies the profile's figures, and the weakest rating decides
 * where a refill starts. Timers start the work: a refill runs in one go, while the stored list is
 * shown one slot per firing. Both paths use i as the slot counter and playernumber for the number
 * being handled.
 */
#include "market/transfercontroller.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "market/kinds.h"
#include "market/market_files.h"
#include "market/market_offer.h"
#include "market/transferplayerparent.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"

namespace tovik {

namespace {
constexpr int kWalkLimit = 100;  // the most rows one walk or skip moves on

// The empty grid is static so that the returned reference stays valid; otherwise the reference
// points into the caller's optional, which must outlive it.
const CsvGrid& orEmpty(const std::optional<CsvGrid>& g) {
  static const CsvGrid none;
  return g ? *g : none;
}
}  // namespace

// A number below 1 marks an empty slot. With slots 3 and 9 empty, the downward walk stops at 9 and
// returns its key.
std::string highestEmptySlot(const PlayerData& pd) {
  for (int n = PlayerData::kSlots; n >= 1; --n)
    if (pd.pnumber[static_cast<std::size_t>(n)] < 1) return profile_key::slot(n);
  return "0";
}

std::int64_t TransferController::worstRating(const PlayerData& pd) {
  std::int64_t worst = kStartRating;
  for (int n = 1; n <= PlayerData::kSlots; ++n) {
    const std::int64_t r = pd.pmain[static_cast<std::size_t>(n)];
    // Zero ratings are skipped, so 0, 72 and 65 give 65; a squad of zeros keeps the starting 90.
    if (r != 0 && r < worst) worst = r;
  }
  return worst;
}

// The bounds are exclusive: 81 gives row 154, but 80 falls to the next band and gives 144.
std::int64_t TransferController::bandStart(std::int64_t w) {
  if (w > 80) return 154;
  if (w > 70) return 144;
  if (w > 60) return 131;
  if (w > 50) return 105;
  if (w > 40) return 73;
  if (w > 30) return 46;
  return 16;
}

void TransferController::onCreate() {
  // Without a profile the defaults stay, so the weakest rating is 90 and a refill starts from row
  // 154.
  if (PlayerData* pd = profile(world())) {
    funds = pd->funds;
    spots = pd->emptyspots;
    emptyslot = highestEmptySlot(*pd);
    worstplayerrating = worstRating(*pd);
  }
}

void TransferController::onTimer(int k) {
  switch (k) {
    case kRefillMarket: refillMarket(); break;
    case kShowListedOffers: showListedOffers(); break;
    case kFillListedSlot: fillListedSlot(); break;
    default: break;
  }
}

TransferPlayerParent* TransferController::slot(int k) const {
  // Callers must test for null, which also comes back when no offer card is found for the slot.
  if (k < 1 || k > kSlots) return nullptr;
  return dynamic_cast<TransferPlayerParent*>(world().first(kind::transferplayer[k - 1]));
}

void TransferController::refillMarket() {
  Storage& st = *svc().storage;
  std::int64_t n = bandStart(worstplayerrating);
  const ValueMap owned = marketfile::loadOwnedOrCreate(st);
  ValueMap listed;
  // The stored list is emptied before any player is picked, so the old list is gone even if the
  // first slot finds nobody.
  st.saveMap(marketfile::kListed, listed);
  const std::optional<CsvGrid> players = st.readCsv("players.csv");
  const CsvGrid& grid = orEmpty(players);
  const std::int64_t basic = profile(world()) ? profile(world())->basicvalue : PlayerData::kBasicValue;
  Random& rnd = *svc().random;
  rnd.reseed();
  n += rnd.irandomRange(0, 2);
  // Passes over players weaker than the squad's weakest. A weakest rating of 65 starts at row 131
  // plus the random offset and stops at the first row rated 65 or more, at maxnummer, or at the
  // step limit.
  for (int step = 0; step < kWalkLimit && n < maxnummer && readPlayerRecord(grid, n).rating < worstplayerrating; ++step)
    ++n;
  const PlayerData* club = profile(world());
  for (i = 1; i <= aantal; ++i) {
    for (int step = 0; step < kWalkLimit && marketfile::isTaken(owned, club, n); ++step) ++n;
    playernumber = n;
    // The number is listed before its range is checked, so the list can end with one outside the
    // market's rows; fillListedSlot passes over such a number.
    listed[std::to_string(i)] = Value(n);
    if (n < kFirstMarketPlayer || n > kLastMarketPlayer) {
      // Out of players: the slots filled so far show their new offers, the others keep theirs.
      st.saveMap(marketfile::kListed, listed);
      return;
    }
    if (TransferPlayerParent* card = slot(i)) card->takeOffer(marketOffer(grid, n, basic));
    st.saveMap(marketfile::kListed, listed);
    // Each step is at least 1, so no number is listed twice in one refill.
    n += rnd.choose({1, 2, 3, 4, 5});
  }
  world().restartScreen();
}

void TransferController::showListedOffers() {
  const std::optional<ValueMap> listed = svc().storage->loadMap(marketfile::kListed);
  for (int k = 1; k <= kSlots; ++k)
    listed_[static_cast<std::size_t>(k - 1)] = listed ? marketfile::listedIn(*listed, k) : std::nullopt;
  arm(kFillListedSlot, 1);
}

void TransferController::fillListedSlot() {
  if (i < 1 || i > kSlots) return;
  Storage& st = *svc().storage;
  constexpr std::int64_t kMissing = 500;
  const std::int64_t n = listed_[static_cast<std::size_t>(i - 1)].value_or(kMissing);
  playernumber = n;
  const ValueMap owned = marketfile::loadOwnedOrCreate(st);
  // A player taken since the list was stored is left out, and the card keeps what it holds.
  if (n >= kFirstMarketPlayer && n <= kLastMarketPlayer && !marketfile::isTaken(owned, profile(world()), n)) {
    const std::optional<CsvGrid> players = st.readCsv("players.csv");
    const std::int64_t basic = profile(world()) ? profile(world())->basicvalue : PlayerData::kBasicValue;
    if (TransferPlayerParent* card = slot(i)) card->takeOffer(marketOffer(orEmpty(players), n, basic));
  }
  ++i;
  // After slot 5 i is 6, so the chain of timers ends here.
  if (i <= kSlots) arm(kFillListedSlot, 2);
}

void TransferController::dumpFields(nlohmann::json& out) const {
  out["funds"] = funds;
  out["spots"] = spots;
  out["emptyslot"] = emptyslot;
  out["worstplayerrating"] = worstplayerrating;
  out["aantal"] = aantal;
  out["maxnummer"] = maxnummer;
  out["i"] = i;
  out["playernumber"] = playernumber;
}

}  // namespace tovik
