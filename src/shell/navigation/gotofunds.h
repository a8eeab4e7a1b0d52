#pragma once
// The shop's ways in: the two shop tabs `gotofunds` and `gotonutrition`, and the header's undrawn
// tap areas over the funds (`headergotofunds`) and the booster counts (`headergotonutrition`).
// Each changes screen at once with the screen-change effect while no popup is open.
#include <string>

#include "platform/component.h"

namespace tovik {

class GoToFunds : public Component {
public:
  GoToFunds() { target = "Room_shopmain"; label = "FUNDS"; }
  std::string target;
  std::string label;
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
};

class GoToNutrition : public GoToFunds {
public:
  GoToNutrition() { target = "Room_shop2"; label = "NUTRITION"; }
};

// The header's tap areas: undrawn, and gone on the match-preparation screen.
class HeaderGoToFunds : public GoToFunds {
public:
  void onCreate() override;
  void onDraw(Canvas&) override {}
};

class HeaderGoToNutrition : public HeaderGoToFunds {
public:
  HeaderGoToNutrition() { target = "Room_shop2"; }
};

}  // namespace tovik
