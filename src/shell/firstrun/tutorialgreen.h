#pragma once
// The shirt-colour buttons of the first run: `tutorialgreen` and, setting only their colour on the
// same class, `tutorialblue` and `tutorialred`.
#include "platform/canvas.h"
#include "platform/component.h"

namespace tovik {

class TutorialGreen : public Component {
public:
  static constexpr int kUntint = 4;
  int colour = 1;        // 1 green, 2 blue, 3 red
  bool enabled = false;  // hidden and deaf to taps until the introduction is done
  void onCreate() override;
  void onTap(Point) override;
  void onTimer(int k) override;
  void enable();
};

// Shirt colour of a colour number (1 green, 2 blue, 3 red).
Color shirtColour(int colour);

}  // namespace tovik
