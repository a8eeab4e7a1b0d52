/*
 * Arms timer 0 on creation and changes screen when it fires.
 */
#include "shell/startup/autoadvance.h"

#include "platform/world.h"

namespace tovik {

void Autoadvance::onCreate() { arm(0, kFrames); }

void Autoadvance::onTimer(int k) {
  if (k == 0) world().gotoNextScreen();
}

}  // namespace tovik
