/*
 * Draws the title with a shadow, centred on the component's own position.
 */
#include "shell/navigation/roomtitle.h"

#include "ui/draw.h"

namespace tovik {

void RoomTitle::onCreate() { depth = 0; }

void RoomTitle::onDraw(Canvas& c) {
  TextDraw t = centredText(title, Font::Big40, x, y);
  drawShadowText(c, t);
}

}  // namespace tovik
