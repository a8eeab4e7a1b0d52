#pragma once
// The special offer `transferplayerSpecial` (player 205; `transferplayerSpecial2` sets player
// 204): one player of the reward rows sold at a fee of his own through a popup of his own. It has
// no owned check, so the same player can be bought again.
#include <cstdint>
#include <string>

#include "market/market_popup.h"

namespace tovik {

class TransferPlayerSpecial : public MarketPopupCard {
public:
  std::int64_t playernumber = 205;
  std::string name;
  std::string type;
  std::int64_t main = 0;
  std::int64_t number = 0;
  std::int64_t value = 0;  // the fee in whole currency units
  double valueshort = 0;

  void onCreate() override;
  void dumpFields(nlohmann::json& out) const override;

protected:
  CardPopup popupPlaces() const override;
  bool buyOffered() const override;
  void drawFace(Canvas& c) override { drawCard(c, x, y, 1); }
  void drawPopup(Canvas& c) override;

private:
  void drawCard(Canvas& c, double cx, double cy, double s);
};

// Closes every special-offer card's popup and returns the cards to their places.
void closeSpecialPopups(World& w);

}  // namespace tovik
