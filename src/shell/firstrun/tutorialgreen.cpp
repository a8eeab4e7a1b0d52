/*
 * Lets the player pick a shirt colour and carries the choice to the next screen. A button ignores
 * taps until enable() is called; a tap then records the choice and moves on. Analytics, storage
 * and profile are each skipped when absent, so the screen change does not depend on them.
 */
#include "shell/firstrun/tutorialgreen.h"

#include <string>

#include "game/global_keys.h"
#include "platform/analytics.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/kinds.h"
#include "ui/draw.h"

namespace tovik {

namespace {
constexpr double kW = 170, kH = 120;
// Numbers other than 2 and 3 count as green, as in shirtColour, so picture, analytics event and
// shirt agree.
const char* colourName(int colour) { return colour == 2 ? "blue" : colour == 3 ? "red" : "green"; }
}  // namespace

Color shirtColour(int colour) {
  return colour == 2 ? colors::shirtBlue : colour == 3 ? colors::shirtRed : colors::shirtGreen;
}

void TutorialGreen::onCreate() {
  depth = 0;
  // The colour is set by the kind's factory before creation, so the button shows its own picture.
  sprite = std::string("spr_colourbtn_") + colourName(colour);
  fitPicture(*this, kW, kH);
  visible = false;
  enabled = false;
}

void TutorialGreen::enable() {
  visible = true;
  enabled = true;
}

void TutorialGreen::onTap(Point) {
  if (!enabled) return;
  if (Analytics* a = svc().analytics) a->event(std::string("tutorial:choice:") + colourName(colour));
  if (Storage* st = svc().storage) {
    st->writeNumber("profile data", "tutorial", 1);
    st->writeNumber("profile data", "kelmo", colour);
  }
  world().create(kind::transition2);
  if (PlayerData* pd = profile(world())) pd->color1 = colour;
  // The global holds the packed ARGB value as a number, while storage and profile hold the colour
  // number itself.
  g().set(global::color1, static_cast<double>(shirtColour(colour).argb()));
  tint = colors::pressed;
  arm(kUntint, 30);
  world().gotoNextScreen();
}

void TutorialGreen::onTimer(int k) {
  if (k == kUntint) tint = colors::white;
}

}  // namespace tovik
