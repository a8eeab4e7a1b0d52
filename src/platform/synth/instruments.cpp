/*
 * Turns one NoteEvent into sound and adds it to a Stereo buffer. renderNote picks a recipe by
 * instrument, sets up its oscillators, filters and noise as local state, and hands emit a function
 * of time, either directly or through partials, plucked or sawStack. emit calls that function once
 * per frame in order, shapes the edges, applies velocity and pan, and adds to what the buffer
 * already holds. No oscillator, filter or noise state outlives a note, so the same event at the
 * same rate gives the same samples.
 */
#include "platform/synth/instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tovik::synth {

// Rests on the order of Inst: the unpitched kinds run from Kick to the end. A pitched instrument
// added after Kick would count as a drum, and renderSong would then reuse one rendering for all
// its pitches.
bool isDrum(Inst inst) { return inst >= Inst::Kick; }

namespace {

// Runs `voice(t)` for `seconds` from the note's start and adds it with the note's pan and velocity.
// A 1.5 ms fade at both ends keeps every note free of clicks.
template <class Voice>
void emit(Stereo& out, const NoteEvent& e, double seconds, Voice&& voice) {
  const double sr = out.sampleRate;
  const std::size_t start = out.at(e.start);
  if (start >= out.frames()) return;
  const std::size_t room = out.frames() - start;
  // len decides where the closing fade lies, written how much fits. Without ownFrames the two are
  // equal, so a note that meets the end of the buffer still fades there; with ownFrames, len may
  // exceed room and the loop stops before the fade is done.
  const std::size_t len = e.ownFrames ? std::min(e.ownFrames, static_cast<std::size_t>(seconds * sr))
                                      : std::min(room, static_cast<std::size_t>(seconds * sr));
  const std::size_t written = std::min(len, room);
  // At 44100 Hz this is 66 frames. The floor of 1 keeps the divisions by edge valid at very low
  // rates.
  const std::size_t edge = std::max<std::size_t>(1, static_cast<std::size_t>(0.0015 * sr));
  float gl, gr;
  panGains(e.pan, gl, gr);
  gl *= e.vel;
  gr *= e.vel;
  for (std::size_t i = 0; i < written; ++i) {
    double v = voice(static_cast<double>(i) / sr);
    if (i < edge) v *= static_cast<double>(i) / edge;
    if (len - i <= edge) v *= static_cast<double>(len - i) / edge;
    out.l[start + i] += static_cast<float>(v) * gl;
    if (!out.r.empty()) out.r[start + i] += static_cast<float>(v) * gr;
  }
}

// Sum of decaying sine partials {ratio, gain, decay seconds}: mallets and bells.
struct Partial {
  double ratio, gain, decay;
};
void partials(Stereo& out, const NoteEvent& e, const std::vector<Partial>& ps, double seconds) {
  // Partials near or above half the sample rate would fold back as false tones, so they are left
  // out. At 44100 Hz the limit is 19845 Hz: a 2093 Hz marimba note loses its 9.9 partial (20721
  // Hz).
  const double nyq = 0.45 * out.sampleRate;
  std::vector<Partial> use;
  for (const auto& p : ps)
    if (e.hz * p.ratio < nyq) use.push_back(p);
  const double dt = 1.0 / out.sampleRate;
  std::vector<double> phase(use.size(), 0.0);
  std::vector<double> amp(use.size()), mul(use.size());
  for (std::size_t k = 0; k < use.size(); ++k) {
    amp[k] = use[k].gain;
    // Multiplying by this each frame follows exp(-t / decay) without calling exp per sample. Here
    // decay is the time to fall to 1/e, unlike the decay of plucked, which is the time to fall 60
    // dB.
    mul[k] = std::exp(-dt / use[k].decay);
  }
  // The time argument is ignored: phase and amp advance by one frame per call, which works because
  // emit calls in order and skips no frame.
  emit(out, e, seconds, [&](double) {
    double v = 0;
    for (std::size_t k = 0; k < use.size(); ++k) {
      v += amp[k] * sine(phase[k]);
      phase[k] += e.hz * use[k].ratio * dt;
      if (phase[k] >= 1) phase[k] -= 1;
      amp[k] *= mul[k];
    }
    return v;
  });
}

// Karplus-Strong string: a noise burst circulating in a damped delay line.
void plucked(Stereo& out, const NoteEvent& e, double decay, double brightness, double extra) {
  const double sr = out.sampleRate;
  // The line holds one period in whole samples, 100 for 440 Hz at 44100 Hz. At least 2 are needed
  // so that the averaging below has a distinct neighbour.
  const std::size_t n = std::max<std::size_t>(2, static_cast<std::size_t>(sr / e.hz));
  std::vector<float> line(n);
  Rng rng(e.seed);
  float prev = 0;
  for (auto& x : line) {
    float w = rng.white();
    prev = static_cast<float>(prev + brightness * (w - prev));
    x = prev;
  }
  // Loop gain per period so the string falls 60 dB in `decay` seconds.
  const float g = static_cast<float>(std::pow(0.001, 1.0 / (decay * e.hz)));
  std::size_t pos = 0;
  float last = 0;
  const double total = e.hold + extra;
  emit(out, e, total, [&](double t) {
    float cur = line[pos];
    std::size_t nx = pos + 1 == n ? 0 : pos + 1;
    // Averaging with the next sample weakens the high frequencies on each trip round the line, so
    // the tone dulls as it rings, while g sets the overall decay.
    line[pos] = g * 0.5f * (cur + line[nx]);
    pos = nx;
    last = cur;
    double damp = t > e.hold ? std::max(0.0, 1.0 - (t - e.hold) / extra) : 1.0;
    return last * damp;
  });
}

double vibrato(double t, double delay, double rate, double semis) {
  if (t < delay) return 1.0;
  // The depth grows from 0 over a quarter second, so the pitch doesn't jump when the delay ends,
  // even though the sine is already mid-cycle. The result is a frequency factor; 0.25 semitones is
  // 0.021 octaves, well inside the range of exp2Small.
  double depth = std::min(1.0, (t - delay) / 0.25) * semis;
  return exp2Small(depth * sine(rate * t) / 12.0);
}

void sawStack(Stereo& out, const NoteEvent& e, int voices, double cents, double attack, double release,
              double cutoffMul, double envAmount, double tremolo) {
  const double sr = out.sampleRate;
  const double dt = 1.0 / sr;
  std::vector<double> ph(voices), det(voices);
  Rng rng(e.seed);
  for (int k = 0; k < voices; ++k) {
    ph[k] = rng.uniform();
    // Spreads the voices evenly from -cents to +cents: three voices at 9 give -9, 0 and 9. A
    // single voice is handled apart because voices - 1 would divide by zero.
    double c = voices == 1 ? 0.0 : cents * (2.0 * k / (voices - 1) - 1.0);
    det[k] = std::pow(2.0, c / 1200.0);
  }
  Svf f;
  int counter = 0;
  double hz = e.hz;
  const double total = e.hold + release;
  emit(out, e, total, [&](double t) {
    double env = adsr(t, e.hold, attack, 0.25, 0.8, release);
    // Filter and pitch are refreshed on one frame in 17, as tan and exp are costly. The counter
    // starts at 0 so that the first frame sets the filter before lowpass uses it.
    if (counter-- <= 0) {
      counter = 16;
      // The extra brightness rises over the attack, then dies away with a 0.3 s constant. For
      // Brass the cutoff peaks at 2 + 5 = 7 times the note's frequency and settles back towards 2.
      double bloom = envAmount * std::exp(-std::max(0.0, t - attack) / 0.3) * std::min(1.0, t / attack);
      f.set(e.hz * (cutoffMul + bloom), 0.8, sr);
      // Brass scoops up into pitch; strings and leads just sing.
      double scoop = envAmount > 0 && t < 0.2 ? exp2Small(-0.25 * std::exp(-t / 0.03) / 12.0) : 1.0;
      // The scoop stops at 0.2 s, just when the vibrato delay runs out, so the two never bend the
      // pitch together.
      hz = e.hz * scoop * vibrato(t, 0.2, 5.2, 0.15);
    }
    double v = 0;
    for (int k = 0; k < voices; ++k) {
      double inc = hz * det[k] * dt;
      v += sawWave(ph[k], inc);
      ph[k] += inc;
      if (ph[k] >= 1) ph[k] -= 1;
    }
    v /= voices;
    // The argument sets both depth and speed: at 1 the level swings between 0 and 1 eight times a
    // second.
    if (tremolo > 0) v *= 1.0 - 0.5 * tremolo * (1.0 + sine(tremolo * 8.0 * t));
    return f.lowpass(v) * env;
  });
}

}  // namespace

void renderNote(Stereo& out, Inst inst, const NoteEvent& e) {
  const double sr = out.sampleRate;
  const double dt = 1.0 / sr;
  // Shared by the noise voices below, which draw from it in frame order; plucked and sawStack seed
  // their own from the same value.
  Rng rng(e.seed);
  switch (inst) {
    case Inst::Marimba:
      // The length is fixed and hold is ignored. At 0.8 s the fundamental is still at about a
      // tenth, exp(-0.8 / 0.35), so the fade in emit is what closes it cleanly.
      partials(out, e, {{1, 1.0, 0.35}, {4, 0.25, 0.05}, {9.9, 0.08, 0.015}}, 0.8);
      break;
    case Inst::Glock:
      partials(out, e, {{1, 1.0, 0.7}, {2.76, 0.35, 0.2}, {5.4, 0.15, 0.06}, {8.9, 0.05, 0.02}}, 1.4);
      break;
    case Inst::Woodblock:
      partials(out, e, {{1, 1.0, 0.035}, {2.3, 0.5, 0.02}, {4.1, 0.2, 0.01}}, 0.15);
      break;
    case Inst::Pluck:
      plucked(out, e, 1.2, 0.6, 0.08);
      break;
    case Inst::Pizz:
      plucked(out, e, 0.35, 0.35, 0.05);
      break;
    case Inst::SquareLead: {
      double ph = 0;
      OnePole lp;
      lp.set(std::min(0.4 * sr, e.hz * 7), sr);
      // The time past hold has to cover the adsr release, 0.1 s here, or the fade in emit would
      // cut the release short.
      emit(out, e, e.hold + 0.1, [&](double t) {
        double hz = e.hz * vibrato(t, 0.18, 5.5, 0.25);
        double inc = hz * dt;
        double v = pulseWave(ph, inc, 0.35);
        ph = wrap01(ph + inc);
        return lp.lowpass(v) * adsr(t, e.hold, 0.008, 0.12, 0.65, 0.1) * 0.6;
      });
      break;
    }
    case Inst::SawLead:
      sawStack(out, e, 2, 7, 0.01, 0.12, 5, 0, 0);
      break;
    case Inst::Brass:
      sawStack(out, e, 3, 6, 0.04, 0.12, 2, 5, 0);
      break;
    case Inst::Strings:
      sawStack(out, e, 3, 9, 0.12, 0.3, 4, 0, 0);
      break;
    case Inst::Tremolo:
      sawStack(out, e, 3, 9, 0.08, 0.25, 4, 0, 1);
      break;
    case Inst::Organ: {
      double ph = 0;
      emit(out, e, e.hold + 0.06, [&](double t) {
        // One phase serves all four harmonics: taking 1 from ph shifts 2 * ph, 3 * ph and 4 * ph
        // by whole cycles, which the sine doesn't notice.
        double v = sine(ph) + 0.5 * sine(2 * ph) + 0.3 * sine(3 * ph) + 0.15 * sine(4 * ph);
        ph += e.hz * dt;
        if (ph >= 1) ph -= 1;
        return v * 0.45 * (1.0 + 0.12 * sine(6.3 * t)) * adsr(t, e.hold, 0.006, 0.05, 0.9, 0.05);
      });
      break;
    }
    case Inst::SynthBass: {
      double ph = 0;
      Svf f;
      int counter = 0;
      emit(out, e, e.hold + 0.06, [&](double t) {
        if (counter-- <= 0) {
          counter = 16;
          f.set(e.hz * (2.0 + 7.0 * std::exp(-t / 0.09)), 1.6, sr);
        }
        double inc = e.hz * dt;
        double v = 0.6 * sawWave(ph, inc) + 0.5 * pulseWave(ph, inc);
        ph = wrap01(ph + inc);
        return f.lowpass(v) * adsr(t, e.hold, 0.003, 0.2, 0.6, 0.05);
      });
      break;
    }
    case Inst::PluckBass: {
      double ph = 0;
      emit(out, e, e.hold + 0.08, [&](double t) {
        double v = sine(ph) + 0.4 * std::exp(-t / 0.08) * sine(2 * ph) + 0.15 * std::exp(-t / 0.03) * sine(3 * ph);
        ph += e.hz * dt;
        if (ph >= 1) ph -= 1;
        return v * std::exp(-t / 0.6) * adsr(t, e.hold, 0.004, 0.1, 0.85, 0.07);
      });
      break;
    }
    case Inst::Tuba: {
      double ph = 0;
      OnePole lp, lp2;
      lp.set(e.hz * 3.0, sr);
      lp2.set(e.hz * 4.0, sr);
      emit(out, e, e.hold + 0.08, [&](double t) {
        double inc = e.hz * dt;
        double v = pulseWave(ph, inc, 0.3);
        ph = wrap01(ph + inc);
        return lp2.lowpass(lp.lowpass(v)) * 1.4 * adsr(t, e.hold, 0.025, 0.1, 0.8, 0.07);
      });
      break;
    }
    case Inst::Timpani: {
      // The ratios 1.5 and 1.99 are not whole numbers, so wrapping one shared phase would make
      // those partials jump. Each therefore has its own.
      double ph1 = 0, ph2 = 0, ph3 = 0;
      OnePole lp;
      lp.set(600, sr);
      emit(out, e, 1.6, [&](double t) {
        double hz = e.hz * (1.0 + 0.04 * std::exp(-t / 0.05));
        double v = sine(ph1) * std::exp(-t / 0.6) + 0.5 * sine(ph2) * std::exp(-t / 0.35) +
                   0.25 * sine(ph3) * std::exp(-t / 0.25);
        ph1 = wrap01(ph1 + hz * dt);
        ph2 = wrap01(ph2 + 1.5 * hz * dt);
        ph3 = wrap01(ph3 + 1.99 * hz * dt);
        v += lp.lowpass(rng.white()) * 2.0 * std::exp(-t / 0.03);
        return v;
      });
      break;
    }
    case Inst::Kick: {
      double ph = 0;
      OnePole lp;
      lp.set(3000, sr);
      emit(out, e, 0.45, [&](double t) {
        // Falls from 158 Hz towards 48 Hz. The phase is summed step by step because sine(hz * t)
        // would give the wrong pitch while hz is moving.
        double hz = 48 + 110 * std::exp(-t / 0.035);
        ph = wrap01(ph + hz * dt);
        double v = sine(ph) * std::exp(-t / 0.22);
        v += lp.lowpass(rng.white()) * 0.4 * std::exp(-t / 0.004);
        return v * 1.2;
      });
      break;
    }
    case Inst::Heart: {
      double ph = 0;
      emit(out, e, 0.35, [&](double t) {
        double hz = 42 + 30 * std::exp(-t / 0.05);
        ph = wrap01(ph + hz * dt);
        return sine(ph) * std::min(1.0, t / 0.012) * std::exp(-t / 0.12) * 1.3;
      });
      break;
    }
    case Inst::Snare: {
      double ph = 0;
      Svf hp;
      hp.set(1800, 0.7, sr);
      emit(out, e, 0.3, [&](double t) {
        ph = wrap01(ph + 190 * dt);
        double tone = sine(ph) * std::exp(-t / 0.05);
        double noise = hp.highpass(rng.white()) * std::exp(-t / 0.09);
        return 0.5 * tone + 0.8 * noise;
      });
      break;
    }
    case Inst::Rim: {
      Svf bp;
      bp.set(1700, 6, sr);
      double ph = 0;
      emit(out, e, 0.08, [&](double t) {
        ph = wrap01(ph + 820 * dt);
        return (bp.bandpass(rng.white()) * 2.0 + 0.5 * sine(ph)) * std::exp(-t / 0.012);
      });
      break;
    }
    case Inst::HatClosed:
    case Inst::HatOpen: {
      Svf hp;
      hp.set(7500, 0.8, sr);
      // The note lasts four time constants, 0.14 s closed or 0.88 s open, by which point exp(-4)
      // leaves under 2 percent for the end fade.
      const double decay = inst == Inst::HatOpen ? 0.22 : 0.035;
      emit(out, e, decay * 4, [&](double t) { return hp.highpass(rng.white()) * 0.55 * std::exp(-t / decay); });
      break;
    }
    case Inst::Shaker: {
      Svf hp;
      hp.set(5500, 0.7, sr);
      emit(out, e, 0.12, [&](double t) {
        double env = std::min(1.0, t / 0.012) * std::exp(-t / 0.035);
        return hp.highpass(rng.white()) * 0.5 * env;
      });
      break;
    }
    case Inst::Tambourine: {
      Svf bp;
      bp.set(8500, 1.5, sr);
      emit(out, e, 0.25, [&](double t) {
        double jingle = 0.6 + 0.4 * sine(55 * t);
        return bp.bandpass(rng.white()) * 1.3 * jingle * std::exp(-t / 0.07);
      });
      break;
    }
    case Inst::Clap: {
      Svf bp;
      bp.set(1300, 1.2, sr);
      emit(out, e, 0.3, [&](double t) {
        double env = 0;
        // Strokes fall at 0 and 11 ms. The third place, 22 ms, has weight 0 here because the
        // longer tail starts there.
        for (int k = 0; k < 3; ++k) {
          double tk = t - 0.011 * k;
          if (tk >= 0) env += std::exp(-tk / 0.004) * (k < 2 ? 1.0 : 0.0);
        }
        double tail = t > 0.022 ? std::exp(-(t - 0.022) / 0.07) : 0.0;
        return bp.bandpass(rng.white()) * 1.6 * (env + tail);
      });
      break;
    }
    case Inst::TomHigh:
    case Inst::TomLow: {
      double base = inst == Inst::TomHigh ? 190 : 110;
      double ph = 0;
      emit(out, e, 0.5, [&](double t) {
        double hz = base * (1.0 + 0.5 * std::exp(-t / 0.04));
        ph = wrap01(ph + hz * dt);
        return sine(ph) * std::exp(-t / 0.2) + 0.2 * rng.white() * std::exp(-t / 0.01);
      });
      break;
    }
    case Inst::Crash: {
      Svf hp, bp;
      hp.set(4000, 0.7, sr);
      bp.set(6500, 0.8, sr);
      // The longest drum. renderSong gives a drum a buffer of 2.52 to 2.6 s, so a length beyond
      // that would be cut short.
      emit(out, e, 2.2, [&](double t) {
        double n = rng.white();
        double v = 0.6 * hp.highpass(n) + 0.4 * bp.bandpass(n);
        return v * 0.7 * std::min(1.0, t / 0.003) * std::exp(-t / 0.55);
      });
      break;
    }
  }
}

}  // namespace tovik::synth
