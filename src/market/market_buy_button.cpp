/*
 * Runs a purchase from the tap to the squad screen. The offer is copied when the button is made,
 * and the tap turns it into terms supplied by the derived class.
 */
#include "market/market_buy_button.h"

#include <nlohmann/json.hpp>

#include "game/screens.h"
#include "market/market_layout.h"
#include "market/transfercontroller.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

using namespace marketlayout;

void MarketBuyButton::onCreate() {
  depth = kPopupButtonDepth;
  hitBox = Box{-kBuyW / 2, -kBuyH / 2, kBuyW / 2, kBuyH / 2};
  takeOffer();
  if (auto* ctl = world().first<TransferController>()) {
    funds = ctl->funds;
    spots = ctl->spots;
    emptyslot = ctl->emptyslot;
  }
}

void MarketBuyButton::onDraw(Canvas& c) {
  drawButton(c, world(), "spr_market_buy", x, y, kBuyW, kBuyH, "BUY", tint);
}

void MarketBuyButton::onTap(Point) { buy(); }

void MarketBuyButton::buy() {
  if (used) return;
  // Set before anything else and never cleared, so a second tap does nothing, even after a
  // purchase that was turned down.
  used = true;
  World& w = world();
  // Closing the popups first does not lose the offer, since number and value were copied in
  // onCreate. The screen change is armed only when the purchase went through.
  closePopups();
  w.resumeAll();
  if (purchase(w, terms()) == PurchaseOutcome::Bought) arm(kGotoSquad, 1);
}

void MarketBuyButton::onTimer(int k) {
  if (k == kGotoSquad) world().gotoScreen(screen::Room4_team);
}

void MarketBuyButton::dumpFields(nlohmann::json& out) const {
  out["number"] = number;
  out["value"] = value;
  out["funds"] = funds;
  out["spots"] = spots;
  out["emptyslot"] = emptyslot;
  out["used"] = used;
}

}  // namespace tovik
