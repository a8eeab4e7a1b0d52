#include "platform/synth/voice.h"

#include <algorithm>

namespace tovik::synth {

Formants blend(const Formants& a, const Formants& b, double x) {
  return {a.f1 + (b.f1 - a.f1) * x, a.f2 + (b.f2 - a.f2) * x, a.f3 + (b.f3 - a.f3) * x};
}

void renderVoice(Stereo& out, const VoiceShape& v) {
  const double sr = out.sampleRate;
  const double dt = 1.0 / sr;
  const std::size_t start = out.at(v.start);
  if (start >= out.frames()) return;
  const std::size_t len = std::min(out.frames() - start, static_cast<std::size_t>(v.seconds * sr));
  float gl, gr;
  panGains(v.pan, gl, gr);
  Svf b1, b2, b3;
  OnePole jitterLp, breathLp;
  breathLp.set(4000, sr);
  Rng rng(v.seed);
  double ph = rng.uniform();
  // Shapes change slowly: formants and loudness are worked out every `block` frames and the
  // loudness is interpolated in between.
  constexpr std::size_t block = 32;
  jitterLp.set(6, sr / block);
  double a0 = v.amp(0), a1 = a0;
  double hz = v.pitch(0);
  for (std::size_t i = 0; i < len; ++i) {
    double t = static_cast<double>(i) * dt;
    const std::size_t sub = i % block;
    if (sub == 0) {
      Formants f = v.formants(t);
      b1.set(f.f1, 5, sr);
      b2.set(f.f2, 7, sr);
      b3.set(f.f3, 9, sr);
      a0 = a1;
      a1 = v.amp(t + block * dt);
      // A little slow wander in pitch keeps a voice from sounding like an oscillator.
      hz = v.pitch(t) * (1.0 + 0.12 * jitterLp.lowpass(rng.white()));
    }
    double a = a0 + (a1 - a0) * static_cast<double>(sub) / block;
    double inc = hz * dt;
    double src = (1.0 - v.breath) * sawWave(ph, inc) + v.breath * 1.5 * breathLp.lowpass(rng.white());
    ph += inc;
    if (ph >= 1) ph -= 1;
    double s = b1.bandpass(src) + 0.55 * b2.bandpass(src) + 0.2 * b3.bandpass(src);
    s *= a * v.gain;
    out.l[start + i] += static_cast<float>(s) * gl;
    if (!out.r.empty()) out.r[start + i] += static_cast<float>(s) * gr;
  }
}

}  // namespace tovik::synth
