/*
 * Sets the background's picture far behind the title (depth 1000 against 0) and draws the title
 * centred with a shadow.
 */
#include "shell/navigation/room_frame.h"

#include "platform/world.h"

namespace tovik {

void RoomBackground::onCreate() {
  sprite = "spr_bg_plain";
  depth = 1000;
}

void RoomTitle::onCreate() { depth = 0; }

void RoomTitle::onDraw(Canvas& c) {
  TextDraw t = centredText(title, Font::Big40, x, y);
  drawShadowText(c, t);
}

}  // namespace tovik
