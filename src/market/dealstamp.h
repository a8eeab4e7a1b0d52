#pragma once
// The "DONE DEAL" stamp `dealstamp`: a purchase slams it onto the screen that follows (it lives on
// across the change), where it stays a moment and fades.
#include "platform/component.h"

namespace tovik {

class DealStamp : public Component {
public:
  static constexpr int kLife = 100;
  static constexpr int kSlam = 8;    // frames it takes to land
  static constexpr int kFade = 25;   // frames it takes to fade at the end

  int age = 0;

  void onCreate() override;
  void onStep() override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
