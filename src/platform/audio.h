#pragma once
// Sound: every named sound and track is synthesised by our own code, from the catalogue the game
// hands over, when it is first wanted.
#include <string>
#include <vector>

#include "platform/synth/synth.h"

namespace tovik {

class Audio {
public:
  virtual ~Audio() = default;
  // The game's sounds, handed over once while the game is wired in (a later catalogue is ignored).
  // Nothing is made yet: a sound is made when it is asked for (play) or named ahead (prepare).
  virtual void setCatalogue(const synth::SoundCatalogue& sounds) = 0;
  // The sounds the game will want soon, in the order it will want them: a backend that synthesises
  // makes them ahead, behind whatever is asked for now, and keeps them while they stay named. Each
  // call replaces the last one's list.
  virtual void prepare(const std::vector<std::string>& names) = 0;
  // A sound asked for before it is made plays as soon as it is (and counts as playing meanwhile).
  virtual void play(const std::string& name, bool loop, double gain = 1.0, double pitch = 1.0) = 0;
  virtual void stop(const std::string& name) = 0;
  virtual void stopAll() = 0;
  virtual bool isPlaying(const std::string& name) const = 0;
  virtual void setGain(const std::string& name, double gain) = 0;
  // Names of the sounds playing now (for the driver's dump).
  virtual std::vector<std::string> playing() const = 0;
  // Called once per logic frame (the headless backend counts sounds down with it).
  virtual void frameTick() {}
};

}  // namespace tovik
