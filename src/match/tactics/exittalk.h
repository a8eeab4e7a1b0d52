#pragma once
// The team talk's close button `exittalk`: closes the panel before the talk starts. The talk is
// not used up by it, though the settings already mark it as given.
#include "platform/component.h"

namespace tovik {

class Exittalk : public Component {
 public:
  void onCreate() override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
