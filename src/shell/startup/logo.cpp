/*
 * Shows the logo and, once tapped, goes to the main menu through timer 0.
 */
#include "shell/startup/logo.h"

#include "game/screens.h"
#include "platform/art.h"
#include "platform/world.h"

namespace tovik {

void Logo::onCreate() {
  sprite = "spr_logo";
  // Fallback tap area when the picture is missing.
  if (!svc().art || !svc().art->find(sprite)) hitBox = Box{-450, -210, 450, 210};
}

void Logo::onTap(Point) { arm(0, kLeaveFrames); }

void Logo::onTimer(int k) {
  if (k == 0) world().gotoScreen(screen::Room2_mainmenu);
}

}  // namespace tovik
