#pragma once
// The feedback `boosters` of a pack bought: the boosters fly along the header for 119 frames, in
// front of everything, while the header hides its booster counts. It lives on through the restart
// of the screen that follows the purchase.
#include "platform/component.h"

namespace tovik {

class Boosters : public Component {
 public:
  static constexpr int kStart = 120;
  static constexpr double kStep = 3;  // units to the right a frame

  int count = kStart;  // frames left

  void onCreate() override;
  void onStep() override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;
};

}  // namespace tovik
