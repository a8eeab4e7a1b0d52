#pragma once
// Building blocks of the synthesiser: our own noise, oscillators, filters, envelopes and the
// float stereo mix every sound is rendered into before it becomes 16-bit PCM.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tovik::synth {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Deterministic generator (splitmix64): sounds never draw from the game's random numbers, so the
// same name always gives the same samples.
class Rng {
public:
  explicit Rng(std::uint64_t seed) : state_(seed ^ 0x6A09E667F3BCC909ull) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  float white() { return static_cast<float>(uniform() * 2.0 - 1.0); }

private:
  std::uint64_t state_;
};

// Noise as a pure function of its index: a loop reads it modulo its length and repeats exactly.
inline float hashNoise(std::uint32_t seed, std::uint32_t i) {
  std::uint32_t x = i * 0x9E3779B1u ^ seed * 0x85EBCA6Bu;
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return static_cast<float>(x >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

std::uint32_t nameSeed(const std::string& name);

// Sine of a phase given in cycles (table lookup; the music calls it millions of times).
float sine(double cycles);

inline double wrap01(double p) { return p - std::floor(p); }

// Band-limited saw and square by polyBLEP: bright voices without aliasing whistles.
inline double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
inline double sawWave(double t, double dt) { return 2.0 * t - 1.0 - polyBlep(t, dt); }
inline double pulseWave(double t, double dt, double width = 0.5) {
  double v = t < width ? 1.0 : -1.0;
  v += polyBlep(t, dt);
  v -= polyBlep(wrap01(t + 1.0 - width), dt);
  return v;
}

// 2^x for the small exponents of vibrato and pitch scoops (|x| < 0.1), without calling pow.
inline double exp2Small(double x) {
  double y = x * 0.6931471805599453;
  return 1.0 + y * (1.0 + y * (0.5 + y * (1.0 / 6.0 + y / 24.0)));
}

inline double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Two-pole state-variable filter (trapezoidal form), stable under fast cutoff sweeps.
class Svf {
public:
  void set(double hz, double q, double sampleRate);
  struct Out {
    double low, band, high;
  };
  Out tick(double in) {
    double v3 = in - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, in - k_ * v1 - v2};
  }
  double lowpass(double in) { return tick(in).low; }
  double highpass(double in) { return tick(in).high; }
  // Band-pass with unity gain at its centre.
  double bandpass(double in) { return k_ * tick(in).band; }
  void reset() { ic1_ = ic2_ = 0.0; }

private:
  double ic1_ = 0, ic2_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
};

class OnePole {
public:
  void set(double hz, double sampleRate) { a_ = std::exp(-kTwoPi * hz / sampleRate); }
  double lowpass(double in) { return z_ = in + a_ * (z_ - in); }
  double highpass(double in) { return in - lowpass(in); }
  void reset(double v = 0) { z_ = v; }

private:
  double a_ = 0, z_ = 0;
};

// Attack-decay-sustain-release level at time t (seconds) for a note held `hold` seconds.
double adsr(double t, double hold, double attack, double decay, double sustain, double release);
// Raised-cosine ramp from 0 at x<=0 to 1 at x>=1.
inline double smoothStep(double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return 0.5 - 0.5 * std::cos(kPi * x);
}

// The float stereo mix a sound is drawn into.
struct Stereo {
  int sampleRate = 44100;
  std::vector<float> l, r;
  Stereo() = default;
  Stereo(int rate, std::size_t frames) : sampleRate(rate), l(frames, 0.f), r(frames, 0.f) {}
  // One channel only (r stays empty; what is written to the right is dropped): a note rendered
  // to be mixed in later at its own pan needs no second copy.
  static Stereo mono(int rate, std::size_t frames) {
    Stereo s;
    s.sampleRate = rate;
    s.l.assign(frames, 0.f);
    return s;
  }
  std::size_t frames() const { return l.size(); }
  std::size_t at(double seconds) const {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * sampleRate + 0.5);
  }
  void add(std::size_t i, double v, float gl, float gr) {
    if (i >= l.size()) return;
    l[i] += static_cast<float>(v) * gl;
    if (!r.empty()) r[i] += static_cast<float>(v) * gr;
  }
};

// Equal-power pan gains for pan in [-1, 1].
void panGains(double pan, float& gl, float& gr);

// Folds everything past `loopFrames` back onto the start and cuts the mix there: note tails that
// ring over the loop point reappear at the head, so the loop is seamless.
void wrapTail(Stereo& s, std::size_t loopFrames);

// Plate-like reverb (parallel combs and all-passes). For a loop the filters are first run
// over the loop's end so the state at the loop point matches what came before it.
void reverb(Stereo& s, double wet, double room, double damp, bool loop);

// Feedback echo (for the announcer's PA feel).
void echo(Stereo& s, double seconds, double feedback, double mix);

}  // namespace tovik::synth
