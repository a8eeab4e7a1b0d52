/*
 * Answers whether effects and music are on, and plays effects under that rule. With no controller
 * both count as on, so an effect can sound before one exists.
 */
#include "shell/sound/sound.h"

#include "platform/audio.h"
#include "platform/world.h"
#include "shell/sound/soundcontrol.h"

namespace tovik {

bool sfxOn(World& w) {
  SoundControl* sc = soundControl(w);
  return sc ? sc->sfx : true;
}

bool musicOn(World& w) {
  SoundControl* sc = soundControl(w);
  return sc ? sc->music : true;
}

void playEffect(World& w, const std::string& sound, bool unlessPlaying, double gain, double pitch) {
  Audio* audio = w.svc().audio;
  if (!audio || !sfxOn(w)) return;
  if (unlessPlaying && audio->isPlaying(sound)) return;
  audio->play(sound, false, gain, pitch);
}

}  // namespace tovik
