#pragma once
// The doctor `doctor` on the match-preparation screen: a tap spends one fitness booster while the
// team's fitness is below 100, a lasagna (+50) before the match's first kick-off and a drink (+20)
// once the match is under way. Fitness never ends a tap above 100, even one that spends nothing.
// It shows the booster in use, or the empty stock, and a bar of the team's fitness.
#include "platform/component.h"

namespace tovik {

class Doctor : public Component {
 public:
  static constexpr double kLasagnaGain = 50, kDrinkGain = 20;

  bool halftime = false;  // the match has kicked off: drinks from now on

  void onCreate() override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;
};

// The match has kicked off: every doctor gives drinks from now on.
void doctorsToHalfTime(World& w);

}  // namespace tovik
