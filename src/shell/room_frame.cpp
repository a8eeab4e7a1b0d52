/*
 * Gives the background its picture and depth, and draws the title with a shadow, centred both ways
 * on the component's position.
 */
#include "shell/room_frame.h"

#include "platform/world.h"

namespace tovik {

void RoomBackground::onCreate() {
  sprite = "spr_bg_plain";
  depth = 1000;
}

void RoomTitle::onCreate() { depth = 0; }

void RoomTitle::onDraw(Canvas& c) {
  TextDraw t;
  t.text = title;
  t.font = Font::Big40;
  t.x = x;
  t.y = y;
  t.halign = HAlign::Center;
  t.valign = VAlign::Middle;
  drawShadowText(c, t);
}

}  // namespace tovik
