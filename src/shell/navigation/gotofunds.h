#pragma once
// The shop's tab `gotofunds`; the nutrition tab `gotonutrition` sets only its target and label on
// the same class. Each of the shop's ways in changes screen at once with the screen-change effect
// while no popup is open.
#include <string>

#include "game/screens.h"
#include "platform/component.h"

namespace tovik {

class GoToFunds : public Component {
public:
  GoToFunds() {
    target = screen::Room_shopmain;
    label = "FUNDS";
  }
  std::string target;
  std::string label;
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
};

}  // namespace tovik
