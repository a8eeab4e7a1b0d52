/*
 * Reports effects and music as on, and plays nothing.
 */
#include "shell/sound.h"

namespace tovik {
bool sfxOn(World&) { return true; }
bool musicOn(World&) { return true; }
void playEffect(World&, const std::string&, bool, double, double) {}
}  // namespace tovik
