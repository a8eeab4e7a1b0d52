#pragma once
// The live marker `livesim` by the clock of the live match: a "LIVE" pill whose red dot pulses. It
// lives as long as the half's playback and goes in the frame it ends.
#include "platform/component.h"

namespace tovik {

class Livesim : public Component {
 public:
  static constexpr const char* kSprite = "spr_live_marker";  // frame 0 the dot lit, 1 dimmed
  static constexpr int kPulseFrames = 30;                      // frames the dot stays lit, then dim
  static constexpr double kScale = 0.7;

  void onCreate() override;
  void onStep() override;

 private:
  int pulse_ = 0;
};

}  // namespace tovik
