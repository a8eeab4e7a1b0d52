/*
 * Simulates playback as a list of entries that frameTick counts down. The catalogue decides which
 * names count as tracks, so it has to be set before play() to affect a length, and looping entries
 * stay until they are stopped.
 */
#include "platform/headless/headless_audio.h"

namespace tovik {

void HeadlessAudio::setCatalogue(const synth::SoundCatalogue& sounds) {
  if (haveCatalogue_) return;
  haveCatalogue_ = true;
  for (const auto& r : sounds)
    if (r.loop) tracks_.insert(r.name);
}

void HeadlessAudio::play(const std::string& name, bool loop, double gain, double pitch) {
  const double len = tracks_.count(name) ? kTrackSeconds : kSoundSeconds;
  // Pitch shortens the time: a plain sound at pitch 2 lasts 1 second. emplace on a multimap adds
  // another entry, so one name can play several times at once.
  playing_.emplace(name, Playing{loop, gain, pitch, len / (pitch > 0 ? pitch : 1)});
  history_.push_back(name);
}

void HeadlessAudio::stop(const std::string& name) { playing_.erase(name); }

void HeadlessAudio::stopAll() { playing_.clear(); }

bool HeadlessAudio::isPlaying(const std::string& name) const { return playing_.count(name) != 0; }

void HeadlessAudio::setGain(const std::string& name, double gain) {
  auto range = playing_.equal_range(name);
  for (auto it = range.first; it != range.second; ++it) it->second.gain = gain;
}

double HeadlessAudio::gainOf(const std::string& name) const {
  auto it = playing_.find(name);
  return it == playing_.end() ? 0 : it->second.gain;
}

std::vector<std::string> HeadlessAudio::playing() const {
  std::vector<std::string> out;
  // Equal names sit together in a multimap, so comparing with the last one is enough to list each
  // once.
  for (const auto& [n, p] : playing_)
    if (out.empty() || out.back() != n) out.push_back(n);
  return out;
}

void HeadlessAudio::frameTick() {
  for (auto it = playing_.begin(); it != playing_.end();) {
    if (!it->second.loop) {
      it->second.left -= 1.0 / 60.0;
      if (it->second.left <= 0) {
        it = playing_.erase(it);
        continue;
      }
    }
    ++it;
  }
}

}  // namespace tovik
