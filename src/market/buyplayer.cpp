/*
 * Copies the number and value from the card whose popup is open, then hands them on as purchase
 * terms.
 */
#include "market/buyplayer.h"

#include "market/transferplayerparent.h"
#include "platform/world.h"

namespace tovik {

void BuyPlayer::takeOffer() {
  for (TransferPlayerParent* card : world().all<TransferPlayerParent>()) {
    // With no popup open, the earlier number and value stay.
    if (!card->popup) continue;
    number = card->offer.number;
    value = card->offer.value;
  }
}

void BuyPlayer::closePopups() { closeOfferPopups(world()); }

PurchaseTerms BuyPlayer::terms() const {
  PurchaseTerms t;
  t.playerNumber = number;
  t.price = value;
  t.counted = true;
  return t;
}

}  // namespace tovik
