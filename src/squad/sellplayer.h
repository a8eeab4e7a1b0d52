#pragma once
// The sell button `sellplayer` of the card popup: sells the player whose popup is open.
#include <cstdint>

#include "platform/component.h"

namespace tovik {

class PlayerData;

class SellPlayer : public Component {
public:
  static constexpr int kSaveDelay = 5;
  std::int64_t value = 0;  // the sale price in currency units, copied from the card

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void sellPlayer();

private:
  void storeSale(PlayerData& pd, std::int64_t sold);
};

}  // namespace tovik
