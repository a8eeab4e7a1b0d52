#pragma once
// Our own synthesiser: every named sound and music track of the game is built from code at
// start-up (no recorded samples). Output is 16-bit stereo PCM, interleaved.
#include <cstdint>
#include <string>
#include <vector>

namespace tovik::synth {

struct SoundBuffer {
  int sampleRate = 44100;
  int channels = 2;
  std::vector<std::int16_t> samples;  // interleaved L R L R ...
  bool music = false;                 // a looping track
  double seconds() const {
    return samples.empty() ? 0.0 : static_cast<double>(samples.size()) / channels / sampleRate;
  }
};

// Every sound and track name the game plays.
const std::vector<std::string>& soundNames();

// Builds one sound by name; an unknown name gives an empty buffer.
SoundBuffer synthesize(const std::string& name, int sampleRate = 44100);

}  // namespace tovik::synth
