/*
 * Home button whose tap starts the shrinking capture before changing screen; the capture is
 * long-lived and outlasts the change.
 */
#include "platform/world.h"
#include "shell/firstrun/tutorial.h"
#include "shell/firstrun/tutorial_widgets.h"

namespace tovik {

void TutorialHome::onCreate() {
  depth = -1000;
  sprite = "spr_nav_home";
  fitPicture(*this, 100, 100);
}

void TutorialHome::onTap(Point) {
  world().create("transition2");
  world().gotoScreen("Room2_mainmenu");
}

}  // namespace tovik
