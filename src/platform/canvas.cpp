#include "platform/canvas.h"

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

}  // namespace tovik
