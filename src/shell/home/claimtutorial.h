#pragma once
// The checklist's cash-in button `claimtutorial`: until all five tasks are done it leads to the
// help room ("TAP FOR HELP", half transparent); with all five done it blinks and pays the
// 50,000,000 bonus once, after which the home screen opens again on the career statistics.
#include <string>

#include "platform/component.h"

namespace tovik {

class ClaimTutorial : public Component {
public:
  static constexpr int kBlink = 0;
  static constexpr int kRestartHome = 1;
  static constexpr int kBlinkEvery = 30;
  static constexpr int kRestartDelay = 10;
  static constexpr std::int64_t kBonus = 50000000;
  static constexpr const char* kEvent = "tutorial:claim:bonus";

  bool claimable = false;
  std::string text;
  bool lit = false;  // the blink's yellow half

  void onCreate() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  void cashIn();
};

}  // namespace tovik
