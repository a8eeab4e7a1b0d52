#pragma once
// The name entry's save button `savemanagername`: hands the typed name to the header, which closes
// the entry and stores the name a frame later.
#include "platform/component.h"

namespace tovik {

class SaveManagerName : public Component {
public:
  static constexpr int kConfirm = 0;
  void onCreate() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
