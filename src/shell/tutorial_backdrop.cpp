/*
 * Draws the plain background fitted to 1750 by 1000, centred on (875, 500).
 */
#include "shell/tutorial.h"
#include "shell/tutorial_widgets.h"

namespace tovik {

void TutorialBackdrop::onCreate() {
  depth = 1000;
  x = 875;
  y = 500;
}

void TutorialBackdrop::onDraw(Canvas& c) { drawFitted(c, *this, "spr_bg_plain", 875, 500, 1750, 1000); }

}  // namespace tovik
