/*
 * Gives menu buttons their fade-in, their grey flash and their delayed screen change, all driven
 * by timers. The fade re-arms itself until done; a tap arms the untint and, with no popup open,
 * the navigation, which onTimer then carries out.
 */
#include "shell/navigation/buttonparent.h"

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "platform/numbers.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

void placeButton(ButtonParent& b, double x, double y, double size) {
  b.x = x;
  b.y = y;
  b.hitBox = Box{-size / 2, -size / 2, size / 2, size / 2};
}

void ButtonParent::onCreate() {
  // The menu and its buttons stay on screen across changes until a kick-off removes the menu.
  longLived = true;
  zicht = 0;
  alpha = 0;
  depth = -1000;
  // A hit box set beforehand, as placeButton does, is kept.
  if (!hitBox) hitBox = Box{-size / 2, -size / 2, size / 2, size / 2};
  arm(kFadeInStep, kFadeFrames);
}

void ButtonParent::onTimer(int k) {
  switch (k) {
    case kFadeInStep:
      zicht += 0.1;
      alpha = zicht;
      // Ten additions of 0.1 fall just short of 1 in floating point, so a plain comparison would
      // run an eleventh step.
      if (approxLt(zicht, 1)) arm(kFadeInStep, kFadeFrames);
      break;
    case kNavigate:
      createTransition(world());
      world().gotoScreen(roomname);
      world().broadcastNavigation(kFollowUpDelay);
      break;
    case kUntint:
      tint = colors::white;
      alpha = 1;
      break;
    default:
      break;
  }
}

void ButtonParent::onDraw(Canvas& c) {
  if (popupOpen(world())) return;
  // The picture takes the hit box's width, so resizing through placeButton resizes both.
  double box = hitBox ? hitBox->x2 - hitBox->x1 : size;
  drawPicture(c, world(), sprite, x, y, box, box, tint, alpha, frame);
}

void ButtonParent::tapSteps(bool clearImpulse) {
  // The grey shows once the popup closes, should it close within the 30 frames.
  tint = colors::pressed;
  alpha = 1;
  arm(kUntint, kTintFrames);
  if (popupOpen(world())) return;
  if (clearImpulse) g().set(global::impulse, 0);
  // Leaving the squad screen also sets off the profile's lineup save.
  if (world().currentScreen() == screen::Room4_team)
    if (PlayerData* p = profile(world())) p->arm(PlayerData::kSaveLineup, 1);
  arm(kNavigate, kNavigateDelay);
}

void ButtonParent::onTap(Point) { tapSteps(true); }

void ButtonParent::dumpFields(nlohmann::json& out) const {
  out["roomname"] = roomname;
  out["zicht"] = zicht;
}

}  // namespace tovik
