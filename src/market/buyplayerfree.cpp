/*
 * Signs a reward player without charging a fee. The button copies the player number and queue slot
 * from the card with the open popup, and the purchase terms built from them carry a callback that
 * releases the slot.
 */
#include "market/buyplayerfree.h"

#include <nlohmann/json.hpp>

#include "market/claim_layout.h"
#include "market/claim_queue.h"
#include "market/transferplayerfree.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

void BuyPlayerFree::takeOffer() {
  for (TransferPlayerFree* card : world().all<TransferPlayerFree>()) {
    if (!card->popup) continue;
    number = card->playernumber;
    plaats = card->plaats;
  }
}

void BuyPlayerFree::onDraw(Canvas& c) {
  using namespace claimlayout;
  drawButton(c, world(), "spr_claim_button", x, y, kClaimW, kClaimH, "CLAIM", tint);
}

void BuyPlayerFree::closePopups() { closeClaimPopups(world()); }

PurchaseTerms BuyPlayerFree::terms() const {
  PurchaseTerms t;
  t.playerNumber = number;
  t.noFunds = true;
  t.event = "transfer:claim:player";
  // The queue slot is freed last: the club and the owned players are on disk by then.
  const int slot = plaats;
  // The callback holds its own copy of the slot rather than a pointer to the button, so it does
  // not depend on the button still existing when it runs.
  t.joined = [slot](World& w) { freeClaimSlot(*w.svc().storage, slot); };
  return t;
}

void BuyPlayerFree::dumpFields(nlohmann::json& out) const {
  MarketBuyButton::dumpFields(out);
  out["plaats"] = plaats;
}

}  // namespace tovik
