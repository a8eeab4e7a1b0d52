/*
 * Shows a home picture fitted into 100 x 100 units and, on a tap, creates the transition before
 * asking for the main menu screen.
 */
#include "shell/firstrun/tutorialhome.h"

#include "game/screens.h"
#include "platform/world.h"
#include "shell/kinds.h"
#include "ui/draw.h"

namespace tovik {

void TutorialHome::onCreate() {
  depth = -1000;
  sprite = "spr_nav_home";
  fitPicture(*this, 100, 100);
}

void TutorialHome::onTap(Point) {
  world().create(kind::transition2);
  world().gotoScreen(screen::Room2_mainmenu);
}

}  // namespace tovik
