#pragma once
// The sound controller `soundcontrol`: holds the music and effects switches, plays the start-up
// jingle, the menu, match and final music and the crowd loop. Long-lived; other components ask it
// to act by arming one of its timers (the constants below).
#include <string>

#include "platform/component.h"

namespace tovik {

class SoundControl : public Component {
public:
  static constexpr int kPlayMenuMusic = 0;
  static constexpr int kPlayMatchMusic = 1;
  static constexpr int kStopCrowdSound = 2;
  static constexpr int kNavigation = 3;  // the navigation follow-up: nothing to do here
  static constexpr int kPlayCrowdSound = 4;
  static constexpr int kSaveSoundSettings = 5;

  static constexpr const char* kSection = "profile data";
  static constexpr int kMenuMusicDelay = 150;

  bool music = true;  // music on
  bool sfx = true;    // sound effects on
  int sound = 0;      // stored music switch: 0 on, 1 off
  int fx = 0;         // stored effects switch: 0 on, 1 off

  void onCreate() override;
  void onTimer(int k) override;
  void onDraw(Canvas&) override {}
  void dumpFields(nlohmann::json& out) const override;
};

// The controller, if it exists.
SoundControl* soundControl(World& w);

}  // namespace tovik
