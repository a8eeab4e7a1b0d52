#pragma once
// The back button `backtoprev`: straight back to whichever of the home screen and the cup-select
// screen was entered last. It works even while a popup is open.
#include "platform/component.h"

namespace tovik {

class BackToPrev : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
};

}  // namespace tovik
