#include "shell/navigation/gotofunds.h"

#include "platform/world.h"
#include "shell/navigation/nav_common.h"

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
  drawPicture(c, world(), "spr_button_small", x, y, kTabW, kTabH, here ? colors::white : Color::rgb(170, 170, 170));
  TextDraw t = centredText(label, Font::Body24, x, y);
  drawShadowText(c, t);
}

void GoToFunds::onTap(Point) {
  if (popupOpen(world())) return;
  createTransition(world());
  world().gotoScreen(target);
}

}  // namespace tovik
