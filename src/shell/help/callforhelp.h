#pragma once
// The squad screen's help button `callforhelp`, a "?": each tap opens one more help popup. It
// takes taps whatever the popup flag holds.
#include "platform/component.h"

namespace tovik {

class CallForHelp : public Component {
public:
  void onCreate() override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
