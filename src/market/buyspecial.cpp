/*
 * Copies player and price from the special card whose popup is open and hands them on as purchase
 * terms; with no popup open, both keep their starting 0.
 */
#include "market/buyspecial.h"

#include "market/transferplayerspecial.h"
#include "platform/world.h"

namespace tovik {

void BuySpecial::takeOffer() {
  for (TransferPlayerSpecial* card : world().all<TransferPlayerSpecial>()) {
    if (!card->popup) continue;
    number = card->number;
    value = card->value;
  }
}

void BuySpecial::closePopups() { closeSpecialPopups(world()); }

PurchaseTerms BuySpecial::terms() const {
  PurchaseTerms t;
  t.playerNumber = number;
  t.price = value;
  t.zeroBalanceAllowed = true;
  return t;
}

}  // namespace tovik
