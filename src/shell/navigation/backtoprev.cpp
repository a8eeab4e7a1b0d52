/*
 * Draws the back button and on a tap resolves a screen name, from its own target or the shared
 * last-room value, before going there.
 */
#include "shell/navigation/backtoprev.h"

#include <string>

#include "game/global_keys.h"
#include "game/screens.h"
#include "platform/world.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

void BackToPrev::onCreate() {
  sprite = "spr_nav_back";
  depth = -1000;
  const double h = navlayout::kButtonSize / 2;
  hitBox = Box{-h, -h, h, h};
}

void BackToPrev::onDraw(Canvas& c) {
  drawPicture(c, world(), sprite, x, y, navlayout::kButtonSize, navlayout::kButtonSize, tint, alpha);
}

void BackToPrev::onTap(Point) {
  std::string to = target.empty() ? g().text(global::lastroom) : target;
  // An empty name, "0" or a screen the world lacks leads home; this covers a bad target too.
  if (to.empty() || to == "0" || !world().screenExists(to)) to = screen::Room2_mainmenu;
  world().gotoScreen(to);
}

}  // namespace tovik
