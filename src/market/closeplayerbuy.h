#pragma once
// The close button `closeplayerbuy` of the market's purchase popup.
#include "platform/component.h"

namespace tovik {

class ClosePlayerBuy : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
};

}  // namespace tovik
