#pragma once
// What the notification waits for: a match playback that is running. The board `scoreboard`
// derives from this and keeps `matchexperience` true while its playback runs.
namespace tovik {

class World;

class MatchPlayback {
public:
  virtual ~MatchPlayback() = default;
  bool matchexperience = false;
};

// True while a `scoreboard` exists whose playback runs.
bool playbackRunning(World& w);

}  // namespace tovik
