#pragma once
// The back button `backtoprev`: straight back to whichever of the home screen and the cup-select
// screen was entered last (or straight to a screen of its own, for a kind that sets `target`). It
// works even while a popup is open.
#include <string>

#include "platform/component.h"

namespace tovik {

class BackToPrev : public Component {
public:
  std::string target;  // empty: where `lastroom` says

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
};

}  // namespace tovik
