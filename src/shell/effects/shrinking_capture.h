#pragma once
// What the shrinking screen-change effects share: a capture of the last frame drawn, shrinking away
// over 60 frames at the effect's own depth, freed when the effect ends.
#include "platform/canvas.h"
#include "platform/component.h"

namespace tovik {

class ShrinkingCapture : public Component {
public:
  static constexpr int kLife = 60;
  ImageId image = 0;
  int counter = kLife;

  void onCreate() override;
  void onStep() override;
  void onDraw(Canvas& c) override;
  void onDestroy() override;

protected:
  virtual int layerDepth() const = 0;
  double imageX = 0, imageY = 0;
};

}  // namespace tovik
