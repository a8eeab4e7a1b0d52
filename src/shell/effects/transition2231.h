#pragma once
// The screen-change effect `transition2231`: the old screen fading out. It holds a capture of the
// last frame drawn and frees it when it ends.
#include "platform/canvas.h"
#include "platform/component.h"

namespace tovik {

class Transition2231 : public Component {
public:
  static constexpr int kLife = 30;
  ImageId image = 0;
  int counter = kLife;
  double opacity = 0.9;

  void onCreate() override;
  void onStep() override;
  void onDraw(Canvas& c) override;
  void onDestroy() override;

private:
  double imageXScale = 1, imageYScale = 1;
};

}  // namespace tovik
