#pragma once
// The side menu `menu`: builds the column of menu buttons (cups, team, transfer market, shop) from
// the top over 90 frames and takes every menu button with it when it goes.
#include "platform/component.h"

namespace tovik {

class Menu : public Component {
public:
  // When each button of the column appears, in frames after the menu's creation.
  static constexpr int kCupsTimer = 0, kTeamTimer = 1, kTransferTimer = 2, kShopTimer = 4;
  static constexpr int kCupsAt = 1, kTeamAt = 20, kTransferAt = 30, kShopAt = 40;

  void onCreate() override;
  void onDestroy() override;
  void onTimer(int k) override;
  void onDraw(Canvas&) override {}
};

}  // namespace tovik
