#pragma once
// The title logo `logo`: a tap leads to the home screen 5 frames later.
#include "platform/component.h"

namespace tovik {

class Logo : public Component {
public:
  void onCreate() override;
  void onTap(Point) override;
  void onTimer(int k) override;
  static constexpr int kLeaveFrames = 5;
};

}  // namespace tovik
