#pragma once
// Our own synthesiser: every sound is built from code when it is first wanted (no recorded
// samples). The game says what its sounds are (a catalogue of recipes); the engine renders a
// recipe, levels it, limits it and hands back 16-bit stereo PCM, interleaved.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/synth/dsp.h"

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

// One named sound: how it is made and what it is.
struct SoundRecipe {
  std::string name;
  bool loop = false;   // a looping track: rendered exactly one loop long, its edges left as they are
  double level = 0.7;  // where the loud parts of the sound sit, as a share of full scale
  std::function<Stereo(int sampleRate)> make;  // the raw float mix
};

// Every sound of a game. The audio service makes each when it is first wanted: asked for, or named
// ahead by the game.
using SoundCatalogue = std::vector<SoundRecipe>;

// Builds one sound; a rate no audio device runs at gives an empty buffer.
SoundBuffer synthesize(const SoundRecipe& recipe, int sampleRate = 44100);
// The same by name; a name not in the catalogue gives an empty buffer.
SoundBuffer synthesize(const SoundCatalogue& sounds, const std::string& name, int sampleRate = 44100);

}  // namespace tovik::synth
