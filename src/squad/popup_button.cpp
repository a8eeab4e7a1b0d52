#include "squad/popup_button.h"

#include "ui/draw.h"
#include "squad/squad_layout.h"

namespace tovik {

void drawPopupButton(Canvas& c, Component& button, const std::string& sprite, const std::string& label) {
  using namespace squadlayout;
  drawPicture(c, button.world(), sprite, button.x, button.y, kPopupButtonW, kPopupButtonH);
  // The body's centre sits a little above the picture's.
  TextDraw t = centredText(label, Font::Body24, button.x, button.y - 3);
  drawShadowText(c, t);
}

}  // namespace tovik
