#pragma once
// The sound controller `soundcontrol` and the effects rule every component follows.
#include <string>

#include "sound/sounds.h"  // the names every caller plays

namespace tovik {

class World;

// True while sound effects are on (the controller's `sfx`; on when no controller exists yet).
bool sfxOn(World& w);
// True while music is on.
bool musicOn(World& w);
// Plays an effect once, if effects are on (and, when unlessPlaying, if it is not playing already).
void playEffect(World& w, const std::string& sound, bool unlessPlaying = true, double gain = 1, double pitch = 1);

}  // namespace tovik
