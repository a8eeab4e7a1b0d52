#pragma once
// The money flight `money` after a gain of funds; it ends in a burst (`explosion`).
#include "platform/component.h"

namespace tovik {

class Money : public Component {
public:
  static constexpr int kStart = 120;
  int counter = kStart;
  void onCreate() override;
  void onStep() override;
};

}  // namespace tovik
