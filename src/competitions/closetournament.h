#pragma once
// The back button `closetournament` of a cup room: straight to the cup-select screen, even while a
// popup is open, without the screen-change effect.
#include "platform/component.h"

namespace tovik {

class CloseTournament : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
};

}  // namespace tovik
