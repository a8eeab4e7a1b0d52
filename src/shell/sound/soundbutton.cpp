/*
 * Shows and flips the music switch held by the sound controller. A tap changes the controller's
 * fields, then arms its timers to save them and to bring what is playing into line.
 */
#include "shell/sound/sound_buttons.h"
#include "shell/sound/soundcontrol.h"
#include "shell/effects/toast.h"
#include "ui/draw.h"
#include "platform/world.h"

namespace tovik {

namespace {
const char* picture(World& w) {
  SoundControl* sc = soundControl(w);
  return sc && !sc->music ? "spr_sound_off" : "spr_sound_on";
}
}  // namespace

void SoundButton::onCreate() {
  depth = -1000;
  sprite = picture(world());
  fitPicture(*this, kSwitchSize, kSwitchSize);
}

void SoundButton::onStep() { sprite = picture(world()); }

void SoundButton::onTap(Point) {
  SoundControl* sc = soundControl(world());
  // With no controller there is nothing to flip, so the tap does nothing.
  if (!sc) return;
  if (sc->music) {
    sc->music = false;
    // The number is what gets stored: 1 here makes music start as off next time.
    sc->sound = 1;
    raiseToast(world(), "Music turned off!", "BOOORRRIIINNNGGG!!!");
  } else {
    sc->music = true;
    sc->sound = 0;
    raiseToast(world(), "Music turned on!", "Lets's get loud!!!");
  }
  sprite = picture(world());
  sc->arm(SoundControl::kSaveSoundSettings, 1);
  // Off silences whatever plays; on starts a menu track wherever the player is.
  sc->arm(SoundControl::kPlayMenuMusic, 2);
}

}  // namespace tovik
