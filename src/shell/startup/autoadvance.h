#pragma once
// `autoadvance`: leads on to the next start-up screen a second after it appears.
#include "platform/component.h"

namespace tovik {

class Autoadvance : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas&) override {}
  void onTimer(int k) override;
  static constexpr int kFrames = 60;
};

}  // namespace tovik
