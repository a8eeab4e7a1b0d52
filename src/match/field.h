#pragma once
// The pitch panel `field`: it starts the match controls. It takes its fixed place wherever it is
// put; on the match-preparation screen it brings the controller and the SCOUT button one frame
// after it appears.
#include "platform/component.h"

namespace tovik {

class World;

class Field : public Component {
 public:
  static constexpr int kSpawnMatchControls = 0;

  void onCreate() override;
  void onTimer(int k) override;
  void onDraw(Canvas&) override {}
};

// Creates the match controller and the SCOUT button and takes the squad's star rating off the
// screen.
void spawnMatchControls(World& w);

}  // namespace tovik
