#pragma once
// Audio without a device: keeps which sounds play, counting one-shot sounds down. Nothing is
// synthesised: a sound plays the moment it is asked for, for as long as a sound of its kind lasts.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace tovik {

class HeadlessAudio : public Audio {
public:
  // Seconds a sound lasts when played once: a track (a looping sound of the catalogue) or anything else.
  static constexpr double kTrackSeconds = 60;
  static constexpr double kSoundSeconds = 2;

  void setCatalogue(const synth::SoundCatalogue& sounds) override;
  void prepare(const std::vector<std::string>& names) override { prepared_ = names; }
  void play(const std::string& name, bool loop, double gain, double pitch) override;
  void stop(const std::string& name) override;
  void stopAll() override;
  bool isPlaying(const std::string& name) const override;
  void setGain(const std::string& name, double gain) override;
  std::vector<std::string> playing() const override;
  void frameTick() override;

  struct Playing {
    bool loop = false;
    double gain = 1, pitch = 1;
    double left = 0;  // seconds left for a one-shot
  };
  // Every play() call so far, in order (tests read it).
  const std::vector<std::string>& history() const { return history_; }
  void clearHistory() { history_.clear(); }
  double gainOf(const std::string& name) const;
  // What the game last named ahead, in its order (tests read it).
  const std::vector<std::string>& prepared() const { return prepared_; }

private:
  bool haveCatalogue_ = false;
  std::set<std::string> tracks_;
  std::multimap<std::string, Playing> playing_;
  std::vector<std::string> history_;
  std::vector<std::string> prepared_;
};

}  // namespace tovik
