#pragma once
// Drawing the manager's tools share: the bar under the coach's and the doctor's pictures, and a
// text with a coloured copy laid over it.
#include "platform/canvas.h"

namespace tovik {

// A tool's bar under its picture (the tool centred on x, y): a value of 0 to 100, red when low,
// green when full.
void drawToolBar(Canvas& c, double x, double y, double value);

// A text, then a copy of it in `over` moved by (dx, dy) on top.
void drawWithCopy(Canvas& c, TextDraw t, Color over, double dx, double dy);

}  // namespace tovik
