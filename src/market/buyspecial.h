#pragma once
// The buy button `buyspecial` of the special offer's popup: the fee may take the funds to 0, and
// the purchase is not counted.
#include "market/market_buy_button.h"

namespace tovik {

class BuySpecial : public MarketBuyButton {
protected:
  void takeOffer() override;
  void closePopups() override;
  PurchaseTerms terms() const override;
};

}  // namespace tovik
