#include "shell/startup/gameloader.h"

#include <cmath>

#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

void Gameloader::onCreate() {
  arm(0, kLoadingFrames);
  // The loading screen's frames are the time to make the menus' art and the squad pitch ahead,
  // asked for once the screen's own art is.
  arm(1, 1);
}

void Gameloader::onDrawOverlay(Canvas& c) {
  const View& v = world().view();
  double cx = v.ifaceW / 2, cy = v.ifaceH / 2;
  double d = drawn_++;

  SpriteDraw runner;
  runner.name = "spr_runner";
  runner.frame = (drawn_ / 5) % 8;  // a stride every 5 frames
  runner.x = cx;
  runner.y = cy - 60;
  runner.silhouette = true;
  runner.tint = colors::white;
  c.sprite(runner);

  TextDraw t = centredText("LOADING", Font::Big40, cx, cy + 120);
  t.scale = 0.8 + 0.1 * std::fabs(std::cos(d / 10));
  c.text(t);
}

void Gameloader::onTimer(int k) {
  if (k == 1) {
    svc().canvas->loadGroup("menu");
    svc().canvas->loadGroup("overig");
  }
  if (k != 0) return;
  world().gotoNextScreen();
}

}  // namespace tovik
