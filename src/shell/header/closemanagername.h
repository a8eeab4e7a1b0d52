#pragma once
// The name entry's close button `closemanagername`: closes the entry and keeps the stored name.
#include "platform/component.h"

namespace tovik {

class CloseManagerName : public Component {
public:
  void onCreate() override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
