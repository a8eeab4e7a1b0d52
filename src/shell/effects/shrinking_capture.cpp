#include "shell/effects/shrinking_capture.h"

#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/world.h"

namespace tovik {

namespace {
constexpr double kPlayWidth = 1750;
constexpr double kPlayHeight = 1000;
}  // namespace

void ShrinkingCapture::onCreate() {
  // Lives on over the screen change it comes with.
  longLived = true;
  depth = layerDepth();
  x = 0;
  y = 0;
  counter = kLife;
  xscale = yscale = 1;
  if (Canvas* c = svc().canvas) {
    image = c->captureLastFrame();
    Size s = c->imageSize(image);
    // One unit per pixel, centred on the play area: a window the visible area's size is covered exactly.
    imageX = (kPlayWidth - s.w) / 2;
    imageY = (kPlayHeight - s.h) / 2;
  }
}

void ShrinkingCapture::onStep() {
  if (approxGt(xscale, 0)) {
    xscale -= 0.1;
    yscale -= 0.1;
  }
  if (--counter <= 0) destroy();
}

void ShrinkingCapture::onDraw(Canvas& c) {
  if (image != 0 && approxGt(xscale, 0)) c.image(image, imageX, imageY, xscale, yscale, 1);
}

void ShrinkingCapture::onDestroy() {
  if (image != 0) {
    if (Canvas* c = svc().canvas) c->freeImage(image);
    image = 0;
    world().log().line("surface sprite verwijderd");
  }
}

}  // namespace tovik
