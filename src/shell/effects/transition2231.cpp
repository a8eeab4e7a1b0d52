/*
 * Captures the last frame, draws it over the view with falling opacity and frees it on destroy.
 * The image is owned here from onCreate to onDestroy, and 0 means there is none to draw or free.
 */
#include "shell/effects/transition2231.h"

#include "platform/log.h"
#include "platform/world.h"

namespace tovik {

void Transition2231::onCreate() {
  longLived = true;
  depth = -1000;
  counter = kLife;
  opacity = 0.9;
  if (Canvas* c = svc().canvas) {
    image = c->captureLastFrame();
    if (image != 0) world().log().line("surface sprite gemaakt");
    c->releaseGroup("overig");
    c->releaseGroup("players");
    Size s = c->imageSize(image);
    const View& v = world().view();
    // Scaled to the visible area so it covers the screen exactly.
    imageXScale = s.w > 0 ? v.w / s.w : 1;
    imageYScale = s.h > 0 ? v.h / s.h : 1;
  }
}

void Transition2231::onStep() {
  // From 0.9 the picture has faded out after about 18 steps, while the counter keeps the component
  // and its image until step 30.
  opacity -= 0.05;
  if (--counter <= 0) destroy();
}

void Transition2231::onDraw(Canvas& c) {
  if (image != 0 && opacity > 0) {
    const View& v = world().view();
    c.image(image, v.x, v.y, imageXScale, imageYScale, opacity);
  }
}

void Transition2231::onDestroy() {
  if (image != 0) {
    if (Canvas* c = svc().canvas) c->freeImage(image);
    image = 0;
    world().log().line("surface sprite verwijderd");
  }
}

}  // namespace tovik
