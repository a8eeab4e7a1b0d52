/*
 * Each step first looks for a running board and destroys the marker without one, otherwise it
 * advances a looping two-frame blink.
 */
#include "match/livesim.h"

#include "match/live_extras.h"

namespace tovik {

void Livesim::onCreate() {
  depth = live_depth::figures;
  sprite = kSprite;
  xscale = yscale = kScale;
}

void Livesim::onStep() {
  if (!runningScoreboard(world())) {
    destroy();
    return;
  }
  // The counter wraps at 60: 0 to 29 show frame 0, 30 to 59 show frame 1.
  pulse_ = (pulse_ + 1) % (2 * kPulseFrames);
  frame = pulse_ < kPulseFrames ? 0 : 1;
}

}  // namespace tovik
