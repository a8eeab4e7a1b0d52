/*
 * Shows and flips the effects switch held by the sound controller. The picture is read again every
 * step, so it follows a change made elsewhere.
 */
#include "shell/sound/sound_buttons.h"
#include "shell/sound/soundcontrol.h"
#include "shell/effects/toast.h"
#include "ui/draw.h"
#include "platform/world.h"

namespace tovik {

namespace {
const char* picture(World& w) {
  // Without a controller the picture shows on, the same default sfxOn() gives.
  SoundControl* sc = soundControl(w);
  return sc && !sc->sfx ? "spr_sfx_off" : "spr_sfx_on";
}
}  // namespace

void SfxButton::onCreate() {
  depth = -1000;
  sprite = picture(world());
  fitPicture(*this, kSwitchSize, kSwitchSize);
}

void SfxButton::onStep() { sprite = picture(world()); }

void SfxButton::onTap(Point) {
  SoundControl* sc = soundControl(world());
  if (!sc) return;
  if (sc->sfx) {
    // The flag and its stored number change together, because the controller derives the flag from
    // the number when it is created.
    sc->sfx = false;
    sc->fx = 1;
    raiseToast(world(), "Sound effects turned off!", "BOOORRRIIINNNGGG!!!");
  } else {
    sc->sfx = true;
    sc->fx = 0;
    raiseToast(world(), "Sound effects turned on!", "YIIIHAAAAA!!");
  }
  sprite = picture(world());
  // What already plays (the crowd loop too) goes on.
  sc->arm(SoundControl::kSaveSoundSettings, 1);
}

}  // namespace tovik
