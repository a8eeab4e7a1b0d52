/*
 * Creates a help popup on a tap, and uses kSize for both the picture and the tap area, so the 80 x
 * 80 units drawn are the ones that react.
 */
#include "shell/help/callforhelp.h"

#include "platform/world.h"
#include "shell/kinds.h"
#include "ui/draw.h"

namespace tovik {

namespace {
constexpr double kSize = 80;
}

void CallForHelp::onCreate() {
  depth = -10;
  sprite = "spr_help_button";
  hitBox = Box{-kSize / 2, -kSize / 2, kSize / 2, kSize / 2};
}

void CallForHelp::onTap(Point) { world().create(kind::popuphelp); }

void CallForHelp::onDraw(Canvas& c) {
  drawPicture(c, world(), sprite, x, y, kSize, kSize, tint);
  drawShadowText(c, centredText("?", Font::Body24, x, y - 3));
}

}  // namespace tovik
