/*
 * Draws an underlined link and opens url when it is tapped. The tap area is fixed at 300 by 60
 * around the position, wider than the 180 underline.
 */
#include "shell/startup/readlink_1.h"

#include "platform/device.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

void Readlink_1::onCreate() { hitBox = Box{-150, -30, 150, 30}; }

void Readlink_1::onDraw(Canvas& c) {
  TextDraw t = centredText("Privacy Policy", Font::Body24, x, y);
  t.color = Color::rgb(255, 214, 64);
  drawShadowText(c, t);
  c.rect(x - 90, y + 16, x + 90, y + 19, t.color, 1, false);
}

void Readlink_1::onTap(Point) {
  if (svc().device) svc().device->openUrl(url);
}

}  // namespace tovik
