#pragma once
// The burst `explosion` at the end of a money flight.
#include "platform/component.h"

namespace tovik {

class Explosion : public Component {
public:
  static constexpr int kStart = 46;
  int counter = kStart;
  void onCreate() override;
  void onStep() override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
