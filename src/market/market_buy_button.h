#pragma once
// What the market's two buy buttons share: the offer they buy (taken from the card whose popup
// is open), the controller's values when they are made, one purchase per tap and the way to the
// squad screen after it.
#include <cstdint>
#include <string>

#include "market/market_purchase.h"
#include "platform/component.h"

namespace tovik {

class MarketBuyButton : public Component {
public:
  static constexpr int kGotoSquad = 0;

  std::int64_t number = 0;  // the player and his price
  std::int64_t value = 0;
  // The controller's values when the button was made; the purchase reads the club at the tap.
  std::int64_t funds = 0;
  int spots = 0;
  std::string emptyslot = "0";
  bool used = false;  // one tap buys once

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void onTimer(int k) override;
  void dumpFields(nlohmann::json& out) const override;
  void buy();

protected:
  // The open card's player and price.
  virtual void takeOffer() = 0;
  // Closes the popups of the button's cards.
  virtual void closePopups() = 0;
  virtual PurchaseTerms terms() const = 0;
};

}  // namespace tovik
