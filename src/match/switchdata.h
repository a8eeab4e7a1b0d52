#pragma once
// The statistics toggle `switchdata` of the second half's board: each tap switches the board
// between the half's statistics and the whole match's. It names the view a tap leads to. A new
// toggle replaces one already there; it goes when the board goes.
#include "platform/component.h"

namespace tovik {

class Switchdata : public Component {
 public:
  void onCreate() override;
  void onStep() override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
