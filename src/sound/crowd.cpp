// The stadium crowd: the murmuring loop, the goal cheer, the "oooh" of a near miss and the booing.
#include <algorithm>
#include <cmath>

#include "platform/synth/voice.h"
#include "sound/renderers.h"
#include "sound/sounds.h"

namespace tovik::sound {

using namespace synth;  // the engine's voices, filters and score

namespace {

// The swell makes whole cycles over this length, and talkers start phrases only before it, so the
// murmur's timing follows from this one value.
constexpr double kLoop = 12.0;  // seconds of the murmur loop

// The murmur scales its noise to an index for exactly five entries; adding or removing a vowel
// means changing the 2.49 factor there too.
const Formants kVowels[] = {vowel::A, vowel::E, vowel::I, vowel::O, vowel::U};

// Applies a one-pole low-pass to a loop, warmed on its own end so the loop point stays continuous.
void loopLowpass(Stereo& s, double hz) {
  OnePole fl, fr;
  fl.set(hz, s.sampleRate);
  fr.set(hz, s.sampleRate);
  const std::size_t n = s.frames();
  // Half a second of warm-up, 22050 frames at 44100 Hz, or the whole buffer if it is shorter,
  // which also keeps n - warm from wrapping below zero.
  const std::size_t warm = std::min(n, static_cast<std::size_t>(s.sampleRate / 2));
  // The results are dropped here: only the filter state matters. This must run before the pass
  // below, which overwrites the same samples in place.
  for (std::size_t i = n - warm; i < n; ++i) {
    fl.lowpass(s.l[i]);
    fr.lowpass(s.r[i]);
  }
  for (std::size_t i = 0; i < n; ++i) {
    s.l[i] = static_cast<float>(fl.lowpass(s.l[i]));
    s.r[i] = static_cast<float>(fr.lowpass(s.r[i]));
  }
}

// Filters in place from a resting state. That suits a sound that begins in silence, but on a loop
// it would leave a step where the end meets the start.
void oneShotLowpass(Stereo& s, double hz) {
  OnePole fl, fr;
  fl.set(hz, s.sampleRate);
  fr.set(hz, s.sampleRate);
  for (std::size_t i = 0; i < s.frames(); ++i) {
    s.l[i] = static_cast<float>(fl.lowpass(s.l[i]));
    s.r[i] = static_cast<float>(fr.lowpass(s.r[i]));
  }
}

// Broadband roar of the whole stand: band-passed noise shaped by `env(t)`.
template <class Env>
void roar(Stereo& s, std::uint32_t seed, double centre, double q, double gain, Env&& env) {
  // Each channel has its own filter, because the state must follow one signal, and its own noise
  // seed, so left and right differ and the roar sounds wide.
  Svf bl, br;
  bl.set(centre, q, s.sampleRate);
  br.set(centre, q, s.sampleRate);
  for (std::size_t i = 0; i < s.frames(); ++i) {
    double t = static_cast<double>(i) / s.sampleRate;
    double e = env(t) * gain;
    s.l[i] += static_cast<float>(bl.bandpass(hashNoise(seed, static_cast<std::uint32_t>(i))) * e);
    s.r[i] += static_cast<float>(br.bandpass(hashNoise(seed + 1, static_cast<std::uint32_t>(i))) * e);
  }
}

// Scatters short bursts of band-passed noise at random times, places and strengths. It draws from
// the caller's generator, so the claps depend on how many values were drawn before the call.
void claps(Stereo& s, Rng& rng, int count, double from, double to, double gain) {
  for (int k = 0; k < count; ++k) {
    double t0 = rng.range(from, to);
    float gl, gr;
    panGains(rng.range(-0.9, 0.9), gl, gr);
    Svf bp;
    bp.set(rng.range(900, 1800), 1.5, s.sampleRate);
    std::size_t start = s.at(t0);
    std::size_t len = s.at(0.03);
    double g = gain * rng.range(0.4, 1.0);
    // A clap that starts near the end is cut at the last frame instead of writing past it.
    for (std::size_t i = 0; i < len && start + i < s.frames(); ++i) {
      double t = static_cast<double>(i) / s.sampleRate;
      // With a 6 ms decay the burst is down to exp(-5), about 0.7% of its start, when the 30 ms
      // run out, so the cut makes no click.
      double v = bp.bandpass(rng.white()) * std::exp(-t / 0.006) * g;
      s.add(start + i, v, gl, gr);
    }
  }
}

}  // namespace

Stereo renderCrowdMurmur(int sampleRate) {
  const std::size_t loopFrames = static_cast<std::size_t>(kLoop * sampleRate);
  // The spare 3 seconds hold phrases that cross the loop point: one starts before 12 s and lasts
  // at most 2.6 s, so it ends before 14.6 s.
  Stereo mix(sampleRate, loopFrames + static_cast<std::size_t>(3.0 * sampleRate));
  // All random choices come from this one generator in a fixed order; inserting or moving a draw
  // changes every talker value drawn after it.
  Rng rng(nameSeed(Soundcrowdmur));
  // Swells of the whole stand, whole cycles per loop so they join up.
  auto swell = [](double t) {
    double x = kTwoPi * t / kLoop;
    // The two sines use one and three cycles per loop, and the sum stays between 0.4 and 1.0.
    return 0.7 + 0.18 * std::sin(x) + 0.12 * std::sin(3 * x + 1.3);
  };
  // Talkers: phrases of chatter with pauses, all over the stand. Phrases that run past the loop
  // point come back at its start.
  for (int k = 0; k < 24; ++k) {
    bool low = rng.uniform() < 0.6;
    double base = low ? rng.range(95, 150) : rng.range(175, 260);
    double pan = rng.range(-0.95, 0.95);
    double gain = rng.range(0.25, 0.6);
    double t = rng.range(0, 2.0);
    while (t < kLoop) {
      double dur = rng.range(0.8, 2.6);
      double rate = rng.range(3.5, 6.0);
      double phase = rng.uniform();
      std::uint32_t vseed = static_cast<std::uint32_t>(rng.next());
      double start = t;
      VoiceShape v;
      v.start = start;
      v.seconds = dur;
      v.pan = pan;
      v.gain = gain;
      v.breath = 0.25;
      v.seed = vseed;
      double rise = rng.range(-0.1, 0.12);
      v.pitch = [base, dur, rise](double x) { return base * (1.0 + rise * x / dur) * (1.0 + 0.05 * std::sin(5.0 * x)); };
      v.formants = [rate, phase, vseed](double x) {
        // The whole part of p numbers the syllable and the fraction f is the position within it.
        // The random phase keeps talkers from moving in step.
        double p = x * rate + phase;
        auto idx = static_cast<std::uint32_t>(p);
        double f = p - std::floor(p);
        // Noise from -1 to 1 becomes 0 to 4.98, which truncates to an index from 0 to 4; a factor
        // of 2.5 could reach 5, past the end of the table.
        const Formants& a = kVowels[static_cast<int>((hashNoise(vseed, idx) + 1.0f) * 2.49f)];
        const Formants& b = kVowels[static_cast<int>((hashNoise(vseed, idx + 1) + 1.0f) * 2.49f)];
        // The vowel holds for the first half of the syllable and glides to the next in the second
        // half, arriving just as that one becomes the current vowel.
        return blend(a, b, smoothStep((f - 0.5) * 2.0));
      };
      v.amp = [rate, phase, dur, start, &swell](double x) {
        // Runs on the same phase as the vowels: loudest at f = 0.25 and silent at f = 0.75, so the
        // glide between vowels falls in the quiet half.
        double syl = 0.5 + 0.5 * std::sin(kTwoPi * (x * rate + phase));
        // Fades the phrase in over 0.15 s and out over its last 0.2 s, so it has no hard edges.
        double edge = smoothStep(x / 0.15) * smoothStep((dur - x) / 0.2);
        // Reads the swell at the place where the sound lands in the loop: 2 s into a phrase begun
        // at 11 s, that is 1 s.
        return syl * syl * edge * swell(std::fmod(start + x, kLoop));
      };
      renderVoice(mix, v);
      t += dur + rng.range(0.2, 1.6);
    }
  }
  // The tail has to be folded in before the filter below, which treats the end of the buffer as
  // the loop point.
  wrapTail(mix, loopFrames);
  // The rest of the stand: a bed of band-limited noise that repeats with the loop.
  const std::uint32_t bedSeed = nameSeed("crowd bed");
  {
    Svf bl, br, ll, lr;
    for (Svf* f : {&bl, &br}) f->set(500, 0.6, sampleRate);
    for (Svf* f : {&ll, &lr}) f->set(1400, 0.7, sampleRate);
    auto sample = [&](std::size_t i, float& l, float& r) {
      auto j = static_cast<std::uint32_t>(i % loopFrames);
      l = static_cast<float>(ll.lowpass(bl.bandpass(hashNoise(bedSeed, j))));
      r = static_cast<float>(lr.lowpass(br.bandpass(hashNoise(bedSeed + 7, j))));
    };
    float l, r;
    const std::size_t warm = static_cast<std::size_t>(sampleRate);
    // Runs the filters through the loop's last second first. The noise depends only on the frame
    // number, so frame 0 then follows on from the last frame without a jump.
    for (std::size_t i = loopFrames - warm; i < loopFrames; ++i) sample(i, l, r);
    for (std::size_t i = 0; i < loopFrames; ++i) {
      sample(i, l, r);
      float g = static_cast<float>(0.55 * swell(static_cast<double>(i) / sampleRate));
      mix.l[i] += l * g;
      mix.r[i] += r * g;
    }
  }
  loopLowpass(mix, 2600);
  reverb(mix, 0.35, 0.7, 0.6, true);
  return mix;
}

Stereo renderGoalCheer(int sampleRate) {
  const double len = 3.2;
  Stereo mix(sampleRate, static_cast<std::size_t>(len * sampleRate));
  Rng rng(nameSeed(Soundgoal));
  for (int k = 0; k < 34; ++k) {
    double onset = rng.range(0.0, 0.35);
    double base = rng.range(170, 430);
    double end = rng.range(2.2, 2.9);
    VoiceShape v;
    // The voice runs to the end of the clip; its amplitude curve, not its length, decides when it
    // falls silent.
    v.start = onset;
    v.seconds = len - onset;
    v.pan = rng.range(-0.9, 0.9);
    v.gain = rng.range(0.3, 0.7);
    v.breath = 0.3;
    v.seed = static_cast<std::uint32_t>(rng.next());
    double wob = rng.range(4.5, 7.0);
    v.pitch = [base, wob](double t) {
      // Scoops up from 80% of the base pitch in 0.3 s, wobbles by 2.5%, and sags by 8% between 1.6
      // and 2.8 s.
      return base * (0.8 + 0.2 * smoothStep(t / 0.3)) * (1.0 + 0.025 * std::sin(kTwoPi * wob * t)) *
             (1.0 - 0.08 * smoothStep((t - 1.6) / 1.2));
    };
    // "yeah!": from an i glide into e and an open a.
    v.formants = [](double t) {
      // Both branches give a pure E at 0.12 s, so the vowel does not jump where they meet.
      return t < 0.12 ? blend(vowel::I, vowel::E, t / 0.12) : blend(vowel::E, vowel::A, smoothStep((t - 0.12) / 0.25));
    };
    double span = end - onset;
    // Time here counts from the voice's onset. With onset 0.2 and end 2.5, span is 2.3: the fade
    // runs from 1.7 to 2.3, reaching silence 2.5 s into the clip.
    v.amp = [span](double t) { return smoothStep(t / 0.35) * (1.0 - smoothStep((t - span + 0.6) / 0.6)); };
    renderVoice(mix, v);
  }
  roar(mix, nameSeed("goal roar"), 1000, 0.5, 0.6,
       [](double t) { return smoothStep(t / 0.4) * (1.0 - smoothStep((t - 2.2) / 0.9)); });
  claps(mix, rng, 70, 0.4, 2.7, 0.5);
  oneShotLowpass(mix, 5000);
  reverb(mix, 0.3, 0.7, 0.5, false);
  return mix;
}

Stereo renderOoh(int sampleRate) {
  const double len = 2.1;
  Stereo mix(sampleRate, static_cast<std::size_t>(len * sampleRate));
  Rng rng(nameSeed(SoundOOH));
  for (int k = 0; k < 28; ++k) {
    double onset = rng.range(0.0, 0.15);
    double base = rng.range(130, 300);
    VoiceShape v;
    v.start = onset;
    v.seconds = len - onset;
    v.pan = rng.range(-0.9, 0.9);
    v.gain = rng.range(0.35, 0.7);
    v.breath = 0.2;
    v.seed = static_cast<std::uint32_t>(rng.next());
    // Up in hope, then down in disappointment.
    v.pitch = [base](double t) {
      // Rises 4 semitones by 0.45 s, then drops 9 between 0.55 and 1.75 s, ending 5 below the base
      // at about 0.75 of its frequency.
      double semis = 4.0 * smoothStep(t / 0.45) - 9.0 * smoothStep((t - 0.55) / 1.2);
      return base * std::pow(2.0, semis / 12.0);
    };
    v.formants = [](double t) { return blend(vowel::U, vowel::O, 0.6 * smoothStep(t / 0.5)); };
    // Silent 1.85 s after the onset, so even the latest voice, at 0.15 s, is done before the 2.1 s
    // clip ends.
    v.amp = [](double t) { return smoothStep(t / 0.25) * (1.0 - smoothStep((t - 0.9) / 0.95)); };
    renderVoice(mix, v);
  }
  roar(mix, nameSeed("ooh roar"), 600, 0.7, 0.25,
       [](double t) { return smoothStep(t / 0.3) * (1.0 - smoothStep((t - 0.8) / 1.1)); });
  oneShotLowpass(mix, 3500);
  reverb(mix, 0.3, 0.7, 0.5, false);
  return mix;
}

Stereo renderBoo(int sampleRate) {
  const double len = 2.6;
  Stereo mix(sampleRate, static_cast<std::size_t>(len * sampleRate));
  Rng rng(nameSeed(SoundBOO));
  for (int k = 0; k < 28; ++k) {
    double onset = rng.range(0.0, 0.3);
    // The upper bound keeps the voice inside the clip; with an onset of at most 0.3 it is at least
    // 2.3, above the lower bound of 1.6.
    double dur = rng.range(1.6, len - onset);
    double base = rng.range(85, 165);
    VoiceShape v;
    v.start = onset;
    v.seconds = dur;
    v.pan = rng.range(-0.9, 0.9);
    v.gain = rng.range(0.35, 0.7);
    v.breath = 0.15;
    v.seed = static_cast<std::uint32_t>(rng.next());
    double waver = rng.range(3.0, 5.0);
    v.pitch = [base, waver](double t) {
      // Sinks 2.5 semitones over two seconds, with a slow 2% waver on top.
      return base * std::pow(2.0, -2.5 * smoothStep(t / 2.0) / 12.0) * (1.0 + 0.02 * std::sin(kTwoPi * waver * t));
    };
    v.formants = [](double) { return Formants{290, 680, 2300}; };
    // The b: a quick closed-lips onset into a long "ooo".
    v.amp = [dur](double t) { return smoothStep(t / 0.04) * (1.0 - smoothStep((t - dur + 0.5) / 0.5)); };
    renderVoice(mix, v);
  }
  roar(mix, nameSeed("boo roar"), 300, 0.8, 0.3,
       [](double t) { return smoothStep(t / 0.2) * (1.0 - smoothStep((t - 1.6) / 0.9)); });
  oneShotLowpass(mix, 1600);
  reverb(mix, 0.3, 0.7, 0.5, false);
  return mix;
}

}  // namespace tovik::sound
