/*
 * Moves a card between its own place and its popup place and brings on the popup's buttons, while
 * the derived card supplies the places, the drawing and whether a buy is offered. The popup flag
 * picks the drawing and keeps a second tap from opening the card again.
 */
#include "market/market_popup.h"

#include "market/kinds.h"
#include "market/market_layout.h"
#include "market/transfercontroller.h"
#include "platform/world.h"
#include "profile/player_data.h"

namespace tovik {

void MarketPopupCard::onTap(Point) {
  if (!popup && tappable()) openPopup();
}

void MarketPopupCard::openPopup() {
  World& w = world();
  const CardPopup at = popupPlaces();
  popup = true;
  // Saved before x and y are overwritten, since closePopup restores the card from it.
  home = {x, y};
  x = at.card.x;
  y = at.card.y;
  depth = marketlayout::kPopupDepth;
  w.suspendAllExcept(this);
  w.resumeKinds({kind::transfercontroller, kind::soundcontrol});
  w.create(at.closeKind, at.close.x, at.close.y);
  if (buyOffered()) arm(kCreateBuy, kBuyDelay);
}

void MarketPopupCard::closePopup() {
  cancel(kCreateBuy);
  if (!popup) return;
  popup = false;
  x = home.x;
  y = home.y;
  depth = marketlayout::kCardDepth;
}

void MarketPopupCard::onTimer(int k) {
  if (k != kCreateBuy || !popup) return;
  const CardPopup at = popupPlaces();
  // A buy button of this kind that already stands is not doubled.
  if (!world().exists(at.buyKind)) world().create(at.buyKind, at.buy.x, at.buy.y);
}

void MarketPopupCard::onDraw(Canvas& c) {
  if (popup)
    drawPopup(c);
  else
    drawFace(c);
}

std::int64_t fundsNow(World& w) {
  PlayerData* pd = profile(w);
  return pd ? pd->funds : 0;
}

bool roomInSquad(World& w) {
  PlayerData* pd = profile(w);
  return pd && highestEmptySlot(*pd) != "0";
}

}  // namespace tovik
