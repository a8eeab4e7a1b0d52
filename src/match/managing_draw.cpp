/*
 * Stateless drawing helpers that work only on the canvas and values passed in.
 */
#include "match/managing_draw.h"

#include <algorithm>

namespace tovik {

namespace {
constexpr double kBarW = 80, kBarH = 12, kBarDy = 34;
}  // namespace

void drawToolBar(Canvas& c, double x, double y, double value) {
  // x is the bar's middle: at x 100, y 200 it spans 60 to 140 across and 228 to 240 down.
  const double x1 = x - kBarW / 2, y1 = y + kBarDy - kBarH / 2;
  c.bar(x1, y1, x1 + kBarW, y1 + kBarH, std::clamp(value, 0.0, 100.0), Color::rgb(27, 42, 74),
        Color::rgb(232, 69, 60), Color::rgb(47, 200, 79), true);
  c.rect(x1, y1, x1 + kBarW, y1 + kBarH, colors::black, 1, true);
}

void drawWithCopy(Canvas& c, TextDraw t, Color over, double dx, double dy) {
  // t is the function's own copy, so recolouring and moving it leaves the caller's text unchanged.
  c.text(t);
  t.color = over;
  t.x += dx;
  t.y += dy;
  c.text(t);
}

}  // namespace tovik
