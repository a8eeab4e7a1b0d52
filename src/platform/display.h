#pragma once
// Fitting the 1750 x 1000 play area to the window so that its 1334 x 750 centre is always seen,
// and mapping window pixels back to play-area and overlay units. Pure arithmetic, no window.
#include "platform/world.h"

namespace tovik {

struct DisplayFit {
  bool landscape = false;   // false: a portrait (or square) window, the view is left as it is
  int windowW = 0, windowH = 0;
  double aspect = 1;        // window width / height
  double viewW = 0, viewH = 0;  // the view size before rounding down
  int cameraX = 0, cameraY = 0;  // the camera's corner in the play area
  int cameraW = 0, cameraH = 0;  // what the camera shows, also the interface size
  int topLeftX = 0, topLeftY = 0;  // where the view's corner falls in the window
};

constexpr int kSafeWidth = 1334, kSafeHeight = 750;
constexpr int kBaseWidth = 1750, kBaseHeight = 1000;

// Computed once from the window size at start.
DisplayFit fitDisplay(int windowW, int windowH);

// Sets camera, interface size and surface size; a portrait fit leaves the view unchanged.
void applyDisplayFit(const DisplayFit& fit, View& view);

// Where the picture of the surface lies in a window of another size (after a resize): scaled
// to fit whole, centred, with bars on the two other sides.
struct Letterbox {
  double x = 0, y = 0;   // corner of the picture in the window
  double w = 0, h = 0;   // its size in the window
  double scale = 1;      // window pixels per surface pixel
};
Letterbox letterbox(int surfaceW, int surfaceH, int windowW, int windowH);

// A point of the window (windowW x windowH now) in surface pixels, play-area units and overlay
// units. Points on the bars map outside the picture.
Point windowToSurface(const View& view, int windowW, int windowH, double wx, double wy);
Point windowToPlay(const View& view, int windowW, int windowH, double wx, double wy);
Point windowToOverlay(const View& view, int windowW, int windowH, double wx, double wy);

}  // namespace tovik
