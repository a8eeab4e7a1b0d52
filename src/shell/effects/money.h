#pragma once
// The money flight `money` after a gain of funds, and the burst `explosion` it ends in.
#include "platform/component.h"

namespace tovik {

class Money : public Component {
public:
  static constexpr int kStart = 120;
  int counter = kStart;
  void onCreate() override;
  void onStep() override;
};

class Explosion : public Component {
public:
  static constexpr int kStart = 46;
  int counter = kStart;
  void onCreate() override;
  void onStep() override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
