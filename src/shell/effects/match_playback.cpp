/*
 * Looks through the scoreboards for a running playback, cross-casting each one because
 * MatchPlayback is not itself a Component.
 */
#include "shell/effects/match_playback.h"

#include "platform/world.h"
#include "shell/kinds.h"

namespace tovik {

bool playbackRunning(World& w) {
  for (Component* c : w.all(kind::scoreboard))
    if (auto* p = dynamic_cast<MatchPlayback*>(c); p && p->matchexperience) return true;
  return false;
}

}  // namespace tovik
