/*
 * A shirt colour button that stays hidden until enable() is called. A tap reports the choice,
 * stores it, updates the loaded profile and the "color1" global, and moves on to the next screen.
 */
#include "platform/art.h"
#include "platform/analytics.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/tutorial.h"
#include "shell/tutorial_widgets.h"

namespace tovik {

namespace {
constexpr double kW = 170, kH = 120;
// Shares its numbering with shirtColour: 2 is blue, 3 is red and anything else green.
const char* colourName(int colour) { return colour == 2 ? "blue" : colour == 3 ? "red" : "green"; }
}  // namespace

Color shirtColour(int colour) {
  return colour == 2 ? colors::shirtBlue : colour == 3 ? colors::shirtRed : colors::shirtGreen;
}

void TutorialColour::onCreate() {
  depth = 0;
  sprite = "spr_button_small";
  fitPicture(*this, kW, kH);
  visible = false;
  enabled = false;
}

void TutorialColour::enable() {
  visible = true;
  enabled = true;
}

void TutorialColour::onTap(Point) {
  // onCreate clears this flag, so taps before enable() store nothing.
  if (!enabled) return;
  if (Analytics* a = svc().analytics) a->event(std::string("tutorial:choice:") + colourName(colour));
  if (Storage* st = svc().storage) {
    // This flag makes skipWhenStored("tutorial") pass the tutorial screen over next time.
    st->writeNumber("profile data", "tutorial", 1);
    st->writeNumber("profile data", "kelmo", colour);
  }
  world().create("transition2");
  if (PlayerData* pd = profile(world())) pd->color1 = colour;
  // Globals take a number, so the colour travels as its packed ARGB value.
  g().set("color1", static_cast<double>(shirtColour(colour).argb()));
  tint = colors::pressed;
  arm(kUntint, 30);
  world().gotoNextScreen();
}

void TutorialColour::onTimer(int k) {
  if (k == kUntint) tint = colors::white;
}

void TutorialColour::onDraw(Canvas& c) {
  // The colour's own button when the art has it; else the plain button with a swatch of the shirt
  // colour on it (greyed with the button when tapped).
  const std::string own = std::string("spr_colourbtn_") + colourName(colour);
  if (svc().art && svc().art->find(own)) {
    drawFitted(c, *this, own, x, y, kW, kH, tint, 1, false);
    return;
  }
  Component::onDraw(c);
  Color sw = shirtColour(colour);
  // Scales each channel by the tint: white (255) leaves it unchanged, while a tint of 128 turns
  // 200 into 100.
  sw.r = static_cast<std::uint8_t>(sw.r * tint.r / 255);
  sw.g = static_cast<std::uint8_t>(sw.g * tint.g / 255);
  sw.b = static_cast<std::uint8_t>(sw.b * tint.b / 255);
  drawFitted(c, *this, sprite, x, y, kW * 0.78, kH * 0.7, sw, 1, true);
}

}  // namespace tovik
