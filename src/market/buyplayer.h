#pragma once
// The buy button `buyplayer` of the market's purchase popup: buys the offer whose popup is open
// (a balance above 0 needed), counted in save_file2.txt.
#include "market/market_buy_button.h"

namespace tovik {

class BuyPlayer : public MarketBuyButton {
protected:
  void takeOffer() override;
  void closePopups() override;
  PurchaseTerms terms() const override;
};

}  // namespace tovik
