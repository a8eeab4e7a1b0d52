#pragma once
// The screen-change effects: `transition2` (the old screen shrinking away above the new one),
// `transition` (the same one layer higher, for the match board) and `transition2231` (the old
// screen fading out). Each holds a capture of the last frame drawn and frees it when it ends.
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

class Transition2 : public ShrinkingCapture {
protected:
  int layerDepth() const override { return -998; }
};

class Transition : public ShrinkingCapture {
protected:
  int layerDepth() const override { return -1000; }
};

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
