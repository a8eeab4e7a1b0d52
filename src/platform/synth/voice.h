#pragma once
// A formant voice: a buzzing glottal source (with some breath) through three vowel resonances.
// Crowds are many of these; the announcer is one.
#include <cstdint>
#include <functional>

#include "platform/synth/dsp.h"

namespace tovik::synth {

struct Formants {
  double f1, f2, f3;
};

// Vowel resonances of an adult voice.
namespace vowel {
constexpr Formants A{780, 1250, 2600};
constexpr Formants E{500, 1850, 2600};
constexpr Formants I{300, 2250, 3000};
constexpr Formants O{480, 880, 2500};
constexpr Formants U{320, 760, 2400};
}  // namespace vowel

Formants blend(const Formants& a, const Formants& b, double x);

struct VoiceShape {
  double start = 0;     // seconds into the mix
  double seconds = 1;   // length
  double pan = 0;
  double gain = 1;
  double breath = 0.1;  // share of noise in the source
  std::uint32_t seed = 1;
  std::function<double(double)> pitch;       // Hz at time t (seconds from the voice's start)
  std::function<Formants(double)> formants;  // at time t
  std::function<double(double)> amp;         // 0..1 at time t
};

void renderVoice(Stereo& out, const VoiceShape& v);

}  // namespace tovik::synth
