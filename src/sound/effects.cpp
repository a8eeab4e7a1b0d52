// One-shot effects: announcer, sad trombone, boom, drill, whistle, pings, slurp, inhaler,
// fanfares and the till.
#include <algorithm>
#include <cmath>

#include "platform/synth/instruments.h"
#include "platform/synth/score.h"
#include "platform/synth/voice.h"
#include "sound/renderers.h"
#include "sound/sounds.h"

namespace tovik::sound {

using namespace synth;  // the engine's voices, filters and score

namespace {

Stereo blank(int sampleRate, double seconds) {
  return Stereo(sampleRate, static_cast<std::size_t>(seconds * sampleRate));
}

// Calls f(t) for every frame and adds the result to both channels.
template <class F>
void addMono(Stereo& s, double from, double seconds, F&& f) {
  const std::size_t start = s.at(from);
  const std::size_t len = s.at(seconds);
  for (std::size_t i = 0; i < len && start + i < s.frames(); ++i) {
    auto v = static_cast<float>(f(static_cast<double>(i) / s.sampleRate));
    s.l[start + i] += v;
    s.r[start + i] += v;
  }
}

struct Syllable {
  double start, end;
  Formants vowel;
  double pitch;      // multiplier of the speaker's base pitch
  char consonant;    // noise before the vowel: 't' burst, 's' hiss, 'f' soft hiss, 'k' click, 0 none
};

}  // namespace

Stereo renderTransferVoice(int sampleRate) {
  Stereo mix = blank(sampleRate, 1.9);
  // An announcer calling a short phrase over the stadium speakers.
  const Syllable syl[] = {
      {0.05, 0.26, vowel::A, 1.12, 't'},
      {0.33, 0.50, vowel::E, 1.02, 's'},
      {0.55, 0.72, vowel::O, 1.18, 'k'},
      {0.78, 1.22, vowel::I, 0.95, 't'},
  };
  const double base = 118;
  VoiceShape v;
  v.start = 0;
  v.seconds = 1.35;
  v.breath = 0.08;
  v.gain = 1.0;
  v.seed = nameSeed("announcer");
  v.pitch = [&](double t) {
    double p = syl[0].pitch;
    for (const auto& s : syl) {
      if (t >= s.start - 0.04) p = s.pitch;
    }
    // Each syllable falls a little, the last one a lot: the phrase ends.
    double fall = t > 0.78 ? 1.0 - 0.18 * smoothStep((t - 0.78) / 0.45) : 1.0;
    return base * p * fall;
  };
  v.formants = [&](double t) {
    for (std::size_t k = 0; k < 4; ++k) {
      if (t < syl[k].end || k == 3) {
        if (k > 0 && t < syl[k].start) return blend(syl[k - 1].vowel, syl[k].vowel, (t - syl[k - 1].end) / (syl[k].start - syl[k - 1].end));
        return syl[k].vowel;
      }
    }
    return vowel::A;
  };
  v.amp = [&](double t) {
    double a = 0;
    for (const auto& s : syl) {
      a = std::max(a, smoothStep((t - s.start) / 0.03) * (1.0 - smoothStep((t - s.end + 0.05) / 0.07)));
    }
    return a;
  };
  renderVoice(mix, v);
  Rng rng(nameSeed("announcer consonants"));
  for (const auto& s : syl) {
    Svf f;
    double len = 0, centre = 4000, q = 1;
    switch (s.consonant) {
      case 't': len = 0.025; centre = 3500; q = 0.8; break;
      case 's': len = 0.09; centre = 6000; q = 1.5; break;
      case 'f': len = 0.07; centre = 2500; q = 0.6; break;
      case 'k': len = 0.02; centre = 1800; q = 1.2; break;
      default: break;
    }
    if (len <= 0) continue;
    f.set(std::min(centre, 0.4 * sampleRate), q, sampleRate);
    addMono(mix, s.start - len, len, [&](double t) {
      double env = smoothStep(t / (0.25 * len)) * (1.0 - smoothStep((t - 0.5 * len) / (0.5 * len)));
      return f.bandpass(rng.white()) * 0.5 * env;
    });
  }
  // The stadium speakers: narrow band, a touch of grit, and the echo off the far stand.
  Svf hp, lp;
  hp.set(320, 0.7, sampleRate);
  lp.set(3400, 0.7, sampleRate);
  for (std::size_t i = 0; i < mix.frames(); ++i) {
    double x = lp.lowpass(hp.highpass(mix.l[i]));
    auto y = static_cast<float>(std::tanh(2.0 * x) * 0.7);
    mix.l[i] = mix.r[i] = y;
  }
  echo(mix, 0.16, 0.3, 0.3);
  reverb(mix, 0.25, 0.6, 0.5, false);
  return mix;
}

Stereo renderElimination(int sampleRate) {
  Stereo mix = blank(sampleRate, 3.3);
  // Sad trombone: four falling notes, each a muted "wah", the last one wobbling away.
  struct N {
    double start, len, midi;
  };
  const N notes[] = {{0.0, 0.42, 55}, {0.5, 0.42, 54}, {1.0, 0.42, 53}, {1.5, 1.6, 52}};
  const double sr = sampleRate;
  for (const auto& n : notes) {
    const bool last = &n == &notes[3];
    double ph[3] = {0.0, 0.33, 0.67};
    const double det[3] = {0.997, 1.0, 1.004};
    Svf f;
    int counter = 0;
    addMono(mix, n.start, n.len + 0.1, [&](double t) {
      double semis = n.midi - 69.0;
      if (last) semis += 0.45 * smoothStep((t - 0.35) / 0.3) * std::sin(kTwoPi * 5.0 * t) - 0.6 * smoothStep((t - 0.9) / 0.7);
      double hz = 440.0 * std::pow(2.0, semis / 12.0) * (1.0 - 0.02 * std::exp(-t / 0.04));
      if (counter-- <= 0) {
        counter = 16;
        // The plunger opening: the tone brightens, then closes again; the last note wah-wahs.
        double open = smoothStep(t / 0.12) * (last ? 0.55 + 0.45 * std::sin(kTwoPi * 2.5 * t - 1.2) : 1.0 - 0.6 * smoothStep((t - 0.15) / 0.25));
        f.set(hz * (1.2 + 5.0 * open), 1.8, sr);
      }
      double v = 0;
      for (int k = 0; k < 3; ++k) {
        double inc = hz * det[k] / sr;
        v += sawWave(ph[k], inc);
        ph[k] = wrap01(ph[k] + inc);
      }
      double env = smoothStep(t / 0.05) * (1.0 - smoothStep((t - n.len + 0.08) / 0.15));
      return f.lowpass(v / 3.0) * env * 0.8;
    });
  }
  reverb(mix, 0.2, 0.5, 0.5, false);
  return mix;
}

Stereo renderExplosion(int sampleRate) {
  Stereo mix = blank(sampleRate, 2.6);
  const double sr = sampleRate;
  Rng rng(nameSeed(Soundexplosion));
  // The body: a low sine falling away.
  double ph = 0;
  addMono(mix, 0, 2.6, [&](double t) {
    double hz = 28 + 85 * std::exp(-t / 0.25);
    ph = wrap01(ph + hz / sr);
    return sine(ph) * smoothStep(t / 0.004) * std::exp(-t / 0.7) * 0.9;
  });
  // The blast: noise whose brightness collapses within a fraction of a second.
  Svf lp, lp2;
  int counter = 0;
  addMono(mix, 0, 2.4, [&](double t) {
    if (counter-- <= 0) {
      counter = 16;
      double c = 90 + 1400 * std::exp(-t / 0.08);
      lp.set(c, 0.7, sr);
      lp2.set(c, 0.7, sr);
    }
    return lp2.lowpass(lp.lowpass(rng.white())) * smoothStep(t / 0.003) * std::exp(-t / 0.45) * 0.8;
  });
  // Rumble and a scatter of debris crackles.
  Svf rumble;
  rumble.set(70, 0.8, sr);
  addMono(mix, 0.02, 2.5, [&](double t) {
    return rumble.lowpass(rng.white()) * 2.5 * smoothStep(t / 0.1) * std::exp(-t / 0.8);
  });
  for (int k = 0; k < 25; ++k) {
    double at = 0.05 + 0.9 * rng.uniform() * rng.uniform();
    double g = 0.15 * rng.range(0.3, 1.0) * std::exp(-at / 0.5);
    Svf c;
    c.set(rng.range(400, 1200), 2.0, sr);
    addMono(mix, at, 0.03, [&](double t) { return c.bandpass(rng.white()) * g * std::exp(-t / 0.006); });
  }
  return mix;
}

Stereo renderDrill(int sampleRate) {
  Stereo mix = blank(sampleRate, 1.75);
  const double sr = sampleRate;
  Rng rng(nameSeed(Sounddrill));
  // Two pulls of the trigger; the second one longer, with the bit biting in halfway.
  struct Pull {
    double start, len;
  };
  for (const Pull p : {Pull{0.0, 0.55}, Pull{0.7, 1.0}}) {
    double ph = 0, gear = 0;
    Svf body, grit;
    body.set(1400, 0.9, sr);
    grit.set(3200, 2.0, sr);
    addMono(mix, p.start, p.len + 0.05, [&](double t) {
      double spin = smoothStep(t / 0.14) * (1.0 - smoothStep((t - p.len + 0.18) / 0.2));
      double load = p.len > 0.8 ? 1.0 - 0.12 * smoothStep((t - 0.45) / 0.1) * (1.0 - smoothStep((t - 0.75) / 0.1)) : 1.0;
      double rot = 155.0 * (0.35 + 0.65 * spin) * load * (1.0 + 0.01 * std::sin(kTwoPi * 9.0 * t));
      double inc = rot / sr;
      double motor = pulseWave(ph, inc, 0.22) + 0.6 * sawWave(wrap01(2 * ph), 2 * inc);
      ph = wrap01(ph + inc);
      gear = wrap01(gear + 9.3 * rot / sr);
      double whine = 0.35 * sine(gear);
      double chatter = grit.bandpass(rng.white()) * (0.5 + 0.5 * sine(ph)) * 0.8;
      double v = body.bandpass(motor) * 0.9 + 0.3 * motor + whine + chatter;
      return v * spin * 0.5;
    });
  }
  return mix;
}

Stereo renderWhistle(int sampleRate) {
  Stereo mix = blank(sampleRate, 0.85);
  const double sr = sampleRate;
  Rng rng(nameSeed(Soundwhistle1));
  double ph = 0, peaPhase = 0;
  Svf breath;
  breath.set(std::min(3000.0, 0.4 * sr), 3.0, sr);
  OnePole wobble;
  wobble.set(8, sr);
  addMono(mix, 0, 0.85, [&](double t) {
    // The pea spinning in the chamber chops the tone at a few dozen times a second.
    double peaRate = 31.0 + 700.0 * wobble.lowpass(rng.white());
    peaPhase = wrap01(peaPhase + peaRate / sr);
    double pea = sine(peaPhase);
    double hz = 2850.0 * (1.0 - 0.06 * std::exp(-t / 0.03)) + 110.0 * pea;
    ph = wrap01(ph + hz / sr);
    double tone = sine(ph) + 0.04 * sine(2 * ph);
    double am = 0.55 + 0.45 * pea;
    double env = smoothStep(t / 0.02) * (1.0 - smoothStep((t - 0.72) / 0.1));
    return (tone * am * 0.75 + breath.bandpass(rng.white()) * 0.45) * env;
  });
  return mix;
}

Stereo renderPing(int sampleRate) {
  Stereo mix = blank(sampleRate, 0.7);
  NoteEvent e;
  e.hz = 1568;
  e.vel = 0.9f;
  e.seed = 11;
  renderNote(mix, Inst::Glock, e);
  reverb(mix, 0.15, 0.4, 0.5, false);
  return mix;
}

Stereo renderPing2(int sampleRate) {
  Stereo mix = blank(sampleRate, 0.75);
  // Two quick rising mallet notes: a brighter, friendlier "bling".
  for (auto [at, hz] : {std::pair{0.0, 1318.5}, std::pair{0.085, 1975.5}}) {
    NoteEvent e;
    e.start = at;
    e.hold = 0.2;
    e.hz = hz;
    e.vel = 0.8f;
    e.seed = 12;
    renderNote(mix, Inst::Marimba, e);
  }
  reverb(mix, 0.15, 0.4, 0.5, false);
  return mix;
}

Stereo renderSlurp(int sampleRate) {
  Stereo mix = blank(sampleRate, 0.95);
  const double sr = sampleRate;
  Rng rng(nameSeed(Soundslurp));
  Svf bp, bp2;
  int counter = 0;
  addMono(mix, 0, 0.9, [&](double t) {
    if (counter-- <= 0) {
      counter = 8;
      double c = 350.0 * std::pow(2400.0 / 350.0, smoothStep(t / 0.78));
      bp.set(c, 7, sr);
      bp2.set(c * 1.9, 5, sr);
    }
    // Air and liquid through the straw: the gurgle comes and goes in little bubbles.
    double gurgle = 0.45 + 0.55 * std::fabs(sine(19.0 * t + 0.4 * sine(3.1 * t)));
    double env = smoothStep(t / 0.06) * (1.0 - smoothStep((t - 0.78) / 0.1));
    double n = rng.white();
    return (bp.bandpass(n) * 1.6 + bp2.bandpass(n) * 0.7) * gurgle * env;
  });
  for (int k = 0; k < 14; ++k) {
    double at = rng.range(0.05, 0.8);
    double f0 = rng.range(350, 700);
    double ph = 0;
    addMono(mix, at, 0.03, [&](double t) {
      ph = wrap01(ph + f0 * (1.0 + 25.0 * t) / sr);
      return sine(ph) * std::sin(kPi * t / 0.03) * 0.25;
    });
  }
  return mix;
}

Stereo renderInhaler(int sampleRate) {
  Stereo mix = blank(sampleRate, 1.05);
  const double sr = sampleRate;
  Rng rng(nameSeed(Soundinhaler));
  for (double at : {0.02, 0.58}) {
    // The canister's click as it is pressed...
    Svf click;
    click.set(2200, 6, sr);
    addMono(mix, at, 0.02, [&](double t) { return click.bandpass(rng.white()) * 1.5 * std::exp(-t / 0.003); });
    // ...and the puff of spray.
    Svf hp, bp;
    hp.set(2500, 0.7, sr);
    bp.set(std::min(6500.0, 0.4 * sr), 1.0, sr);
    addMono(mix, at + 0.008, 0.38, [&](double t) {
      double n = rng.white();
      double env = smoothStep(t / 0.012) * std::exp(-t / 0.11);
      return (hp.highpass(n) * 0.5 + bp.bandpass(n) * 0.6) * env;
    });
  }
  return mix;
}

Stereo renderWin(int sampleRate) {
  Song s(160, 2);
  s.chords("C,F | C");
  s.melody(s.part(Inst::SquareLead, 0.7f, 0.1f), "G4 C5 E5 G5 r E5 G5 - | C6 - - - - - - -", 0.5);
  s.melody(s.part(Inst::Glock, 0.35f, -0.3f), "G5 C6 E6 G6 r E6 G6 - | C7 - - - - - - -", 0.5);
  s.comp(s.part(Inst::Brass, 0.3f, -0.2f), "x . . . x . x - | x - - - - - - -", 55, 0.5);
  s.bass(s.part(Inst::Timpani, 0.6f), "R . . . | R . . .", 2, 1.0);
  s.drum(s.part(Inst::Snare, 0.3f, 0.2f), "xxxxxxxxxxxxxxxx", 0.25, {0});
  s.drum(s.part(Inst::Crash, 0.4f, 0.3f), "x", 1.0, {1});
  s.reverbWet = 0.2;
  return renderSong(s, sampleRate, false, nameSeed(Soundwin), 0.9);
}

Stereo renderWinTrumpet(int sampleRate) {
  Song s(126, 2);
  s.chords("C | C");
  // Two trumpets in thirds: ta, ta-ta-taaa, ta-taaaa.
  s.melody(s.part(Inst::Brass, 0.8f, 0.15f), "C5 r C5 C5 E5 - - C5 | G5 - - - - - - -", 0.5);
  s.melody(s.part(Inst::Brass, 0.55f, -0.2f), "G4 r G4 G4 C5 - - G4 | E5 - - - - - - -", 0.5);
  s.bass(s.part(Inst::Timpani, 0.5f), "R . . . | R . . .", 2, 1.0);
  s.reverbWet = 0.25;
  return renderSong(s, sampleRate, false, nameSeed(Soundwintrumpet), 0.8);
}

Stereo renderCash(int sampleRate) {
  Stereo mix = blank(sampleRate, 1.4);
  const double sr = sampleRate;
  Rng rng(nameSeed(Soundcash));
  // "Ka": the key, the lever and the drawer's ratchet.
  for (double at : {0.0, 0.035, 0.07, 0.1, 0.125}) {
    Svf r;
    r.set(rng.range(1800, 3200), 4, sr);
    double g = at == 0.0 ? 1.2 : 0.6;
    addMono(mix, at, 0.025, [&](double t) { return r.bandpass(rng.white()) * g * std::exp(-t / 0.004); });
  }
  double thump = 0;
  addMono(mix, 0.0, 0.08, [&](double t) {
    thump = wrap01(thump + 170.0 / sr);
    return sine(thump) * 0.6 * std::exp(-t / 0.02);
  });
  // "Ching": the bell, two slightly apart for the shimmer.
  for (double detune : {1.0, 1.004}) {
    NoteEvent e;
    e.start = 0.15;
    e.hz = 2093.0 * detune;
    e.vel = 0.6f;
    e.seed = 21;
    Stereo bell(sampleRate, mix.frames());
    renderNote(bell, Inst::Glock, e);
    for (std::size_t i = 0; i < mix.frames(); ++i) {
      mix.l[i] += bell.l[i];
      mix.r[i] += bell.r[i];
    }
  }
  reverb(mix, 0.15, 0.5, 0.5, false);
  return mix;
}

}  // namespace tovik::sound
