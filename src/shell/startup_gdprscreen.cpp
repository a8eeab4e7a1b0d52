/*
 * Extends the consent button with its own text and a loading picture that stays until the device
 * reports at least 10 frames per second. Without a device the picture is not taken away.
 */
#include "platform/device.h"
#include "platform/world.h"
#include "shell/startup.h"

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
  // The base draws first so that the loading picture lands on top of its text.
  Gdprscreen_1::onDrawOverlay(c);
  if (!loading_) return;
  const View& v = world().view();
  SpriteDraw d;
  d.name = "spr_loading";
  d.x = v.ifaceW / 2;
  d.y = v.ifaceH / 2;
  c.sprite(d);
}

}  // namespace tovik
