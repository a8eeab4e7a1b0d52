#include "shell/startup/gdprscreen.h"

#include <algorithm>

#include "platform/art.h"
#include "platform/device.h"
#include "platform/world.h"

namespace tovik {

const char* const Gdprscreen::kText =
    "'Trovanta, the other game of our studio, is a free-to-play mobile game. Tap PLAY to accept our Privacy "
    "Policy.'";

void Gdprscreen::onCreate() {
  Gdprscreen_1::onCreate();
  loading_ = true;
}

void Gdprscreen::onStep() {
  // Once the game runs smoothly the loading picture goes for good.
  if (loading_ && svc().device && svc().device->fps() >= 10) loading_ = false;
}

void Gdprscreen::onDrawOverlay(Canvas& c) {
  Gdprscreen_1::onDrawOverlay(c);
  if (!loading_) return;
  const View& v = world().view();
  SpriteDraw d;
  d.name = "spr_loading";
  d.x = v.ifaceW / 2;
  d.y = v.ifaceH / 2;
  // Scaled to cover the whole screen whatever its shape, centred whatever the picture's origin.
  if (const SpriteInfo* si = svc().art ? svc().art->find(d.name) : nullptr; si && si->width > 0 && si->height > 0) {
    double s = std::max(v.ifaceW / si->width, v.ifaceH / si->height);
    d.xscale = d.yscale = s;
    d.x += (si->originX - si->width / 2.0) * s;
    d.y += (si->originY - si->height / 2.0) * s;
  }
  c.sprite(d);
}

}  // namespace tovik
