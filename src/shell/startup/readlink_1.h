#pragma once
// The privacy-policy link `readlink_1` (and `readlink`, the same link under its other name): a tap
// opens the policy in the browser.
#include <string>

#include "platform/component.h"

namespace tovik {

class Readlink_1 : public Component {
public:
  std::string url;  // the policy's address, from the game's settings
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
};

}  // namespace tovik
