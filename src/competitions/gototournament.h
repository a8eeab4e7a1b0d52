#pragma once
// `gototournament`: an undrawn tap area on the home screen, over the home card's PLAY button; a tap
// opens the current competition through the card one frame later.
#include "platform/component.h"

namespace tovik {

class GoToTournament : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas&) override {}
  void onTap(Point) override;
};

}  // namespace tovik
