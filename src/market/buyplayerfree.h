#pragma once
// The claim button `buyplayerFREE` of the claim popup: the player of the card whose popup is open
// joins the squad for nothing, in the highest empty slot as the squad is at the tap, and his queue
// slot is freed.
#include "market/market_buy_button.h"

namespace tovik {

class BuyPlayerFree : public MarketBuyButton {
public:
  int plaats = 0;  // the claimed card's queue slot

  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

protected:
  void takeOffer() override;
  void closePopups() override;
  PurchaseTerms terms() const override;
};

}  // namespace tovik
