/*
 * Gives the developer buttons their shared look and tap handling, and adds them to the shop
 * screen. A tap tints the button, then runs the subclass's act(). Timer 0 ends the tint and every
 * other timer goes to onOwnTimer, so subclasses must keep off timer 0.
 */
#include "game/global_keys.h"
#include "game/screens.h"
#include "platform/art.h"
#include "platform/host.h"
#include "platform/world.h"
#include "profile/developer_buttons.h"
#include "profile/kinds.h"
#include "ui/draw.h"

namespace tovik {

namespace {
constexpr int kTintFrames = 30;
}

void DevButton::onCreate() {
  sprite = "spr_button_small";
  depth = -1000;
  // Without its picture the button still takes taps.
  if (!svc().art || !svc().art->find(sprite)) hitBox = Box{-100, -35, 100, 35};
}

void DevButton::onDraw(Canvas& c) {
  Component::onDraw(c);
  TextDraw t = centredText(label_, Font::Small14, x, y);
  drawShadowText(c, t);
}

void DevButton::onTap(Point) {
  tint = colors::pressed;
  arm(kTintTimer, kTintFrames);
  act();
}

void DevButton::onTimer(int k) {
  if (k == kTintTimer)
    tint = colors::white;
  else
    onOwnTimer(k);
}

void installDeveloperButtons(Host& host) {
  World& w = host.world();
  w.registerKind<Cleardata>(kind::cleardata);
  w.registerKind<Clearwinslosses>(kind::clearwinslosses);
  w.registerKind<Managerlevelplus>(kind::managerlevelplus);
  w.extendScreen(screen::Room_shopmain, {}, [](World& world) {
    // Tested at each build of the shop screen; the kinds are registered whatever the flag says.
    if (world.globals().integer(global::dev) != 1) return;
    // Inside the centre that every display shows, one under the other without touching.
    world.create(kind::cleardata, 1390, 420);
    // Centres 110 apart leave 40 between fallback hit boxes 70 high.
    world.create(kind::clearwinslosses, 1390, 530);
    world.create(kind::managerlevelplus, 1390, 640);
  });
}

}  // namespace tovik
