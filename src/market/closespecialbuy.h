#pragma once
// The close button `closespecialbuy` of the special offer's popup.
#include "platform/component.h"

namespace tovik {

class CloseSpecialBuy : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
};

}  // namespace tovik
