#pragma once
// `tutorialhome`: the help room's way back to the home screen.
#include "platform/component.h"

namespace tovik {

class TutorialHome : public Component {
public:
  void onCreate() override;
  void onTap(Point) override;
};

}  // namespace tovik
