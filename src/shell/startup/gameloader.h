#pragma once
// The loading screen's `gameloader`: a running silhouette and a pulsing "LOADING"; leads on after
// 120 frames.
#include "platform/component.h"

namespace tovik {

class Gameloader : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas&) override {}
  void onDrawOverlay(Canvas& c) override;
  void onTimer(int k) override;
  static constexpr int kLoadingFrames = 120;

private:
  int drawn_ = 0;
};

}  // namespace tovik
