#pragma once
// The texts of the market's cards: a line placed in a font, and a line narrowed to fit a width.
#include <string>

#include "platform/canvas.h"

namespace tovik {

// A line at (x, y), centred vertically, aligned by h, at a scale.
TextDraw cardText(const std::string& s, Font f, double x, double y, HAlign h, double scale);
// Narrows a line so that it is at most `width` wide.
void fitText(Canvas& c, TextDraw& t, double width);

}  // namespace tovik
