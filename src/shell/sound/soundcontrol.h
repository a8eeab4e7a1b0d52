#pragma once
// The sound controller `soundcontrol`: holds the music and effects switches, plays the start-up
// jingle, the menu, match and final music and the crowd loop, and tells the audio what to make
// ahead. Long-lived; other components ask it to act by arming one of its timers (the constants
// below).
#include <string>
#include <vector>

#include "game/screens.h"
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
  // The screens a player passes just before a match: while one is open the match is near, and the
  // music that match plays is made ahead (the match screens join this list when they come).
  static constexpr const char* kMatchNearScreens[] = {screen::Room4_team_matchprep};

  bool music = true;  // music on
  bool sfx = true;    // sound effects on
  int sound = 0;      // stored music switch: 0 on, 1 off
  int fx = 0;         // stored effects switch: 0 on, 1 off

  void onCreate() override;
  void onStep() override;
  void onTimer(int k) override;
  void onDraw(Canvas&) override {}
  void dumpFields(nlohmann::json& out) const override;

  bool matchNear() const;
  // What the game will play soon, in the order it will want it; the audio makes it ahead and
  // makes everything else when it is asked for:
  //  - from the start, the menu track the start-up music will be (picked with the jingle);
  //  - once the start-up music is due, the effects, while effects are on;
  //  - while a match is near, its music: the match or the final track, and the shoot-out's.
  std::vector<std::string> wantedSounds() const;

private:
  struct Wants {  // what wantedSounds() follows
    bool music = false, sfx = false, startedUp = false, matchNear = false, final = false;
    int firstTrack = 0;
    bool operator==(const Wants&) const = default;
  };
  Wants wants() const;
  void tellAudio();

  int firstTrack_ = 0;      // the start-up menu track (1 to 4) until it is played; 0 after
  bool startedUp_ = false;  // the start-up music has been due
  Wants told_;
  bool toldOnce_ = false;
};

// The controller, if it exists.
SoundControl* soundControl(World& w);

}  // namespace tovik
