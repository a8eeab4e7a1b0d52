#pragma once
// Audio without a device: keeps which sounds play, counting one-shot sounds down by their length.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace tovik {

class HeadlessAudio : public Audio {
public:
  // Length in seconds of a sound by name (one-shots end after it).
  using Durations = std::function<double(const std::string&)>;
  explicit HeadlessAudio(Durations d = {}) : durations_(std::move(d)) {}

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

private:
  Durations durations_;
  std::multimap<std::string, Playing> playing_;
  std::vector<std::string> history_;
};

}  // namespace tovik
