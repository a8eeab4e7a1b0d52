/*
 * Draws a shop tab, white while its own target is the current screen and grey otherwise, and takes
 * the player to that target on a tap. While a popup is open the tap ends before the transition is
 * created.
 */
#include "shell/navigation/gotofunds.h"

#include "platform/world.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

namespace {
constexpr double kTabW = 300, kTabH = 86;
}

void GoToFunds::onCreate() {
  depth = -10;
  hitBox = Box{-kTabW / 2, -kTabH / 2, kTabW / 2, kTabH / 2};
}

void GoToFunds::onDraw(Canvas& c) {
  // The tab of the screen on show stands out.
  const bool here = world().currentScreen() == target;
  drawButton(c, world(), "spr_button_small", x, y, kTabW, kTabH, label,
             here ? colors::white : Color::rgb(170, 170, 170));
}

void GoToFunds::onTap(Point) {
  if (popupOpen(world())) return;
  createTransition(world());
  world().gotoScreen(target);
}

}  // namespace tovik
