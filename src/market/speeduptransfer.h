#pragma once
// The market's speed-up button `speeduptransfer`: tappable while a refresh is pending, greyed
// while one is available. A tap asks the reward controller for the bonus; its grant cuts the
// refresh's wait.
#include <string>

#include "platform/component.h"

namespace tovik {

class SpeedUpTransfer : public Component {
public:
  static constexpr int kUpdateSpeedUpState = 0;
  static constexpr int kGrantSpeedUp = 1;
  static constexpr const char* kPendingLabel = "SKIP THE WAIT NOW";
  static constexpr const char* kAvailableLabel = "NO WAIT TO SKIP";

  bool clickable = false;
  std::string label = kAvailableLabel;

  void onCreate() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // Greyed with the available-state label (the refresh writes it directly).
  void disableSpeedUp();
  // Tappable with the pending-state label.
  void updateSpeedUpState();
  // Asks the refresh button to cut its wait 1 frame later.
  void grantSpeedUp();
};

}  // namespace tovik
