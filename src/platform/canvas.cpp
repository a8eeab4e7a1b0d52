#include "platform/canvas.h"

#include <utility>

namespace tovik {

Color Color::fromArgb(std::uint32_t argb) {
  return Color{static_cast<std::uint8_t>((argb >> 16) & 0xFF), static_cast<std::uint8_t>((argb >> 8) & 0xFF),
               static_cast<std::uint8_t>(argb & 0xFF), static_cast<std::uint8_t>((argb >> 24) & 0xFF)};
}

void drawShadowText(Canvas& c, TextDraw d, double dx, double dy) {
  TextDraw shadow = d;
  shadow.color = colors::black;
  shadow.x += dx;
  shadow.y += dy;
  c.text(shadow);
  c.text(d);
}

TextDraw centredText(std::string text, Font font, double x, double y) {
  TextDraw t;
  t.text = std::move(text);
  t.font = font;
  t.x = x;
  t.y = y;
  t.halign = HAlign::Center;
  t.valign = VAlign::Middle;
  return t;
}

}  // namespace tovik
