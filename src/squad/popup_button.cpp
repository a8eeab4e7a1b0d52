#include "squad/popup_button.h"

#include "shell/nav_common.h"
#include "squad/squad_layout.h"

namespace tovik {

void drawPopupButton(Canvas& c, Component& button, const std::string& sprite, const std::string& label) {
  using namespace squadlayout;
  drawPicture(c, button.world(), sprite, button.x, button.y, kPopupButtonW, kPopupButtonH);
  TextDraw t;
  t.text = label;
  t.font = Font::Body24;
  t.x = button.x;
  t.y = button.y - 3;  // the body's centre sits a little above the picture's
  t.halign = HAlign::Center;
  t.valign = VAlign::Middle;
  drawShadowText(c, t);
}

}  // namespace tovik
