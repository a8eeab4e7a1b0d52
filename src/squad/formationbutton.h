#pragma once
// The formation buttons: `formationbutton` ("4 - 3 - 3") and its children `formationbutton352`,
// `formationbutton541` and `formationbutton442`, which set only their label and number. A tap
// moves the places to the formation, saves it and re-rates the cards.
#include <string>

#include "platform/component.h"

namespace tovik {

class FormationButton : public Component {
public:
  static constexpr int kLayout = 0;
  static constexpr int kEndRefresh = 1;

  std::string formationname = "4 - 3 - 3";
  int formationnumber = 4;

  void onCreate() override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;

  // Sets the profile's formation to this button's and moves the places of slots 2..11.
  void layout();
};

}  // namespace tovik
