/*
 * Signs a player into the club in one pass: it checks squad room, then funds, changes the profile
 * in memory, saves it and reads the file back before ownership is written. A refusal leaves before
 * the profile is changed, so there is nothing to undo.
 */
#include "market/market_purchase.h"

#include "game/global_keys.h"
#include "market/kinds.h"
#include "market/market_files.h"
#include "market/transfercontroller.h"
#include "platform/analytics.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/effects/toast.h"

namespace tovik {

namespace {
PurchaseOutcome refuse(World& w, PurchaseOutcome why) {
  if (why == PurchaseOutcome::NoRoom)
    raiseToast(w, "Transfer FAILED!", "NO ROOM IN TEAM");
  else
    raiseToast(w, "Transfer FAILED!", "You don't have enough money!");
  w.restartScreen();
  return why;
}
}  // namespace

PurchaseOutcome purchase(World& w, const PurchaseTerms& terms) {
  if (!terms.event.empty() && w.svc().analytics) w.svc().analytics->event(terms.event);
  PlayerData* pd = profile(w);
  if (!pd) return refuse(w, PurchaseOutcome::NotEnoughMoney);
  const std::string slotKey = highestEmptySlot(*pd);
  if (slotKey == "0") return refuse(w, PurchaseOutcome::NoRoom);
  const std::int64_t balance = pd->funds - terms.price;
  // With funds 100 and price 100 the balance is 0, which is refused unless zeroBalanceAllowed is
  // set. With noFunds the test is skipped and the balance is not stored.
  if (!terms.noFunds && (terms.zeroBalanceAllowed ? balance < 0 : balance <= 0))
    return refuse(w, PurchaseOutcome::NotEnoughMoney);

  // The first character of the slot key is cut off; the number after it is the index into pnumber.
  const auto slot = static_cast<std::size_t>(roundToInt(textToNumber(slotKey.substr(1))));
  pd->pnumber[slot] = terms.playerNumber;
  if (!terms.noFunds) pd->funds = balance;
  pd->saveProfile();
  // The player counts as owned only once the squad that holds him is on disk.
  Storage& st = *w.svc().storage;
  // Read from storage, because pd holds the player even when the save failed.
  const std::optional<ValueMap> stored = st.loadMap(PlayerData::kFile);
  const bool inSquad = stored && stored->count(slotKey) && stored->at(slotKey).integer() == terms.playerNumber;
  if (inSquad) {
    marketfile::addOwned(st, terms.playerNumber);
    if (terms.counted) marketfile::countPurchase(st);
    if (terms.joined) terms.joined(w);
  }
  w.globals().set(global::newplayerslot, slotKey);
  if (!inSquad) {
    // The profile has told that saving fails; that notification stays.
    w.log().line("aankoop: de club is niet opgeslagen, de speler staat nog niet op de lijst");
    // Still Bought, since the profile in memory already holds the player; ownership, the count,
    // the joined call and the deal message are left out.
    return PurchaseOutcome::Bought;
  }
  raiseToast(w, "DONE DEAL", "AND HERE WE GO", "transfer");
  if (w.kindExists(kind::dealstamp)) w.create(kind::dealstamp);
  return PurchaseOutcome::Bought;
}

}  // namespace tovik
