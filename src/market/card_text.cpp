/*
 * Fills in how a line of text is drawn and lowers its scale when it measures too wide.
 */
#include "market/card_text.h"

namespace tovik {

TextDraw cardText(const std::string& s, Font f, double x, double y, HAlign h, double scale) {
  TextDraw t;
  t.text = s;
  t.font = f;
  t.x = x;
  t.y = y;
  t.halign = h;
  t.valign = VAlign::Middle;
  t.scale = scale;
  return t;
}

void fitText(Canvas& c, TextDraw& t, double width) {
  const double w = c.textSize(t.text, t.font, -1, -1).w * t.scale;
  if (w > width) t.scale *= width / w;
}

}  // namespace tovik
