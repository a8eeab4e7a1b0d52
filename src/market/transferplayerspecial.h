#pragma once
// The special offer `transferplayerSpecial` (player 205; `transferplayerSpecial2` sets player
// 204): one player of the reward rows sold at a fee of his own through a popup of his own. It has
// no owned check, so the same player can be bought again.
#include <cstdint>
#include <string>

#include "platform/component.h"

namespace tovik {

class TransferPlayerSpecial : public Component {
public:
  static constexpr int kCreateBuy = 0;
  static constexpr int kBuyDelay = 2;

  std::int64_t playernumber = 205;
  std::string name;
  std::string type;
  std::int64_t main = 0;
  std::int64_t number = 0;
  std::int64_t value = 0;  // the fee in whole currency units
  double valueshort = 0;
  bool popup = false;
  Point home;  // its place while the popup is open

  void onCreate() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  void openPopup();
  void closePopup();

private:
  void drawCard(Canvas& c, double cx, double cy, double s);
  void drawPopup(Canvas& c);
};

// Closes every special-offer card's popup and returns the cards to their places.
void closeSpecialPopups(World& w);

}  // namespace tovik
