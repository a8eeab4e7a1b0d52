/*
 * Chooses how much of the play area a window shows and converts window points back through that
 * choice. fitDisplay works out the numbers, applyDisplayFit copies a landscape fit into the View,
 * and the windowTo functions read that View, so their answers follow the last fit applied. Each of
 * them first undoes the letterbox, which matters once the window and the surface differ in size.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>

namespace tovik {

namespace {
// 16 : 9 and wider keeps the safe height; narrower keeps the safe width.
constexpr double kWide = 1.7777777777777777;
}  // namespace

DisplayFit fitDisplay(int windowW, int windowH) {
  DisplayFit f;
  f.windowW = windowW;
  f.windowH = windowH;
  if (windowW <= 0 || windowH <= 0) return f;  // no usable window: leave the view alone
  f.aspect = static_cast<double>(windowW) / windowH;
  if (windowW <= windowH) return f;
  f.landscape = true;
  // A 2000 x 1000 window has aspect 2, so the view is 750 high and 1500 wide, with the camera at
  // 125, 125.
  if (f.aspect >= kWide) {
    f.viewH = kSafeHeight;
    f.viewW = kSafeHeight * f.aspect;
  } else {
    f.viewW = kSafeWidth;
    f.viewH = kSafeWidth / f.aspect;
  }
  f.cameraX = static_cast<int>(std::floor((kBaseWidth - f.viewW) / 2));
  // Floor and not a bare cast, because the difference can be negative: at 4 : 3 the view is 1000.5
  // high and cameraY becomes -1, where a cast alone gives 0.
  f.cameraY = static_cast<int>(std::floor((kBaseHeight - f.viewH) / 2));
  f.cameraW = static_cast<int>(std::floor(f.viewW));
  f.cameraH = static_cast<int>(std::floor(f.viewH));
  f.topLeftX = static_cast<int>(std::floor((windowW - f.viewW) / 2));
  f.topLeftY = static_cast<int>(std::floor((windowH - f.viewH) / 2));
  return f;
}

void applyDisplayFit(const DisplayFit& fit, View& view) {
  if (!fit.landscape) return;
  view.x = fit.cameraX;
  view.y = fit.cameraY;
  view.w = fit.cameraW;
  view.h = fit.cameraH;
  view.ifaceW = fit.cameraW;
  view.ifaceH = fit.cameraH;
  view.surfaceW = fit.windowW;
  view.surfaceH = fit.windowH;
}

Letterbox letterbox(int surfaceW, int surfaceH, int windowW, int windowH) {
  Letterbox b;
  // scale keeps its default of 1 here, so windowToSurface does not divide by zero.
  if (surfaceW <= 0 || surfaceH <= 0 || windowW <= 0 || windowH <= 0) {
    b.w = std::max(windowW, 0);
    b.h = std::max(windowH, 0);
    return b;
  }
  // The smaller ratio fits both ways: a 2000 x 1000 surface in a 1000 x 1000 window gets scale 0.5
  // and y 250.
  b.scale = std::min(static_cast<double>(windowW) / surfaceW, static_cast<double>(windowH) / surfaceH);
  b.w = surfaceW * b.scale;
  b.h = surfaceH * b.scale;
  b.x = (windowW - b.w) / 2;
  b.y = (windowH - b.h) / 2;
  return b;
}

Point windowToSurface(const View& view, int windowW, int windowH, double wx, double wy) {
  Letterbox b = letterbox(view.surfaceW, view.surfaceH, windowW, windowH);
  return {(wx - b.x) / b.scale, (wy - b.y) / b.scale};
}

Point windowToPlay(const View& view, int windowW, int windowH, double wx, double wy) {
  Point s = windowToSurface(view, windowW, windowH, wx, wy);
  if (view.surfaceW <= 0 || view.surfaceH <= 0) return {view.x, view.y};
  return {view.x + s.x * view.w / view.surfaceW, view.y + s.y * view.h / view.surfaceH};
}

Point windowToOverlay(const View& view, int windowW, int windowH, double wx, double wy) {
  Point s = windowToSurface(view, windowW, windowH, wx, wy);
  if (view.surfaceW <= 0 || view.surfaceH <= 0) return {0, 0};
  return {s.x * view.ifaceW / view.surfaceW, s.y * view.ifaceH / view.surfaceH};
}

}  // namespace tovik
