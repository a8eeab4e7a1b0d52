// The game's sounds as our synthesiser makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <set>

#include "platform/synth/synth.h"
#include "sound/catalogue.h"
#include "sound/sounds.h"

using tovik::synth::SoundBuffer;

namespace {

SoundBuffer synthesize(const std::string& name, int sampleRate = 44100) {
  return tovik::synth::synthesize(tovik::sound::catalogue(), name, sampleRate);
}

// Every sound the game plays, with its kind and a length a player would expect.
struct Expect {
  const char* name;
  bool music;
  double minSeconds, maxSeconds;
};
const Expect kExpected[] = {
    {"Soundopening", false, 2, 5},        {"Soundopening_1", false, 2, 5},    {"Soundopening_2", false, 2, 5},
    {"Soundopening_3", false, 2, 5},      {"Soundopening_4", false, 2, 5},    {"Soundopening_5", false, 2, 5},
    {"Soundopening_6", false, 2, 5},      {"Soundopening_7", false, 2, 5},    {"Soundopening_8", false, 2, 5},
    {"Soundopening_9", false, 2, 5},      {"Soundopening_10", false, 2, 5},   {"Soundopening_11", false, 2, 5},
    {"Soundopening_12", false, 2, 5},     {"Soundopening_13", false, 2, 5},   {"Soundtrack1", true, 30, 60},
    {"Soundtrack2", true, 30, 60},        {"Soundtrack3", true, 30, 60},      {"Soundtrack4", true, 30, 60},
    {"SoundtrackMatch", true, 30, 60},    {"SoundtrackFinal", true, 30, 60},  {"SoundtrackPenalties", true, 30, 60},
    {"Soundcrowdmur", true, 10, 30},      {"Soundtransfervoice", false, 0.5, 2.5},
    {"Soundelimination", false, 1.5, 4},  {"Soundexplosion", false, 1, 3.5},  {"Sounddrill", false, 0.5, 3},
    {"Soundwhistle1", false, 0.6, 1.0},   {"Soundgoal", false, 2.5, 3.5},     {"SoundOOH", false, 1, 3},
    {"SoundBOO", false, 1, 3.5},          {"Soundping", false, 0.1, 1},       {"Soundping2", false, 0.1, 1},
    {"Soundslurp", false, 0.4, 1.5},      {"Soundinhaler", false, 0.5, 1.5},  {"Soundwin", false, 1, 5},
    {"Soundwintrumpet", false, 1, 5},     {"Soundcash", false, 0.5, 2},
};

// Rendered once for the whole suite, at half the game's rate: the music is long and the checks
// below hold at any rate (a few at the game's own rate follow).
constexpr int kRate = 22050;
const SoundBuffer& rendered(const std::string& name) {
  static std::map<std::string, SoundBuffer> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, synthesize(name, kRate)).first;
  return it->second;
}

std::vector<double> channel(const SoundBuffer& b, int ch) {
  std::vector<double> x(b.samples.size() / 2);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = b.samples[2 * i + ch] / 32768.0;
  return x;
}

// Does the end of `x` run into its start the way neighbouring samples run into each other?
// The step across the join, and the change of slope across it, must not stand out from the
// steps and slope changes just around the join.
bool joinsSmoothly(const std::vector<double>& x) {
  const long n = static_cast<long>(x.size());
  auto at = [&](long i) { return x[static_cast<std::size_t>(((i % n) + n) % n)]; };
  auto step = [&](long i) { return at(i + 1) - at(i); };    // step from i to i+1
  auto bend = [&](long i) { return step(i) - step(i - 1); };  // slope change at i
  double localStep = 0, localBend = 0;
  for (long k = 2; k < 200; ++k) {
    for (long i : {k, n - 1 - k}) {
      localStep = std::max(localStep, std::fabs(step(i)));
      localBend = std::max(localBend, std::fabs(bend(i)));
    }
  }
  const double eps = 4.0 / 32768.0;  // a few steps of 16-bit rounding
  bool stepOk = std::fabs(step(n - 1)) <= 1.5 * localStep + eps;
  bool bendOk = std::fabs(bend(n - 1)) <= 1.5 * localBend + eps && std::fabs(bend(0)) <= 1.5 * localBend + eps;
  return stepOk && bendOk;
}

void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double ang = -2 * M_PI / static_cast<double>(len);
    const std::complex<double> wl(std::cos(ang), std::sin(ang));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (std::size_t j = 0; j < len / 2; ++j) {
        auto u = a[i + j], v = a[i + j + len / 2] * w;
        a[i + j] = u + v;
        a[i + j + len / 2] = u - v;
        w *= wl;
      }
    }
  }
}

// Share of the sound's energy between lo and hi Hz (mono mix, frames of 4096).
double bandShare(const SoundBuffer& b, double lo, double hi) {
  constexpr std::size_t N = 4096;
  const std::size_t frames = b.samples.size() / 2;
  double in = 0, all = 0;
  for (std::size_t off = 0; off + N <= frames; off += N / 2) {
    std::vector<std::complex<double>> a(N);
    for (std::size_t i = 0; i < N; ++i) {
      double w = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / N);
      a[i] = w * (b.samples[2 * (off + i)] + b.samples[2 * (off + i) + 1]);
    }
    fft(a);
    for (std::size_t k = 1; k < N / 2; ++k) {
      double f = static_cast<double>(k) * b.sampleRate / N, e = std::norm(a[k]);
      all += e;
      if (f >= lo && f < hi) in += e;
    }
  }
  return all > 0 ? in / all : 0;
}

}  // namespace

// One pass over the whole catalogue (the renders are long, so every check of a sound is made
// while it is at hand): its kind and length, no clipping, no DC offset, silent edges for a
// one-shot and a clean loop point for a loop.
TEST(SynthTest, EverySoundIsWellFormed) {
  std::set<std::string> expected;
  for (const auto& e : kExpected) {
    expected.insert(e.name);
    const SoundBuffer& b = rendered(e.name);
    SCOPED_TRACE(e.name);
    ASSERT_FALSE(b.samples.empty());
    EXPECT_EQ(b.channels, 2);
    EXPECT_EQ(b.sampleRate, kRate);
    EXPECT_EQ(b.samples.size() % 2, 0u);
    EXPECT_EQ(b.music, e.music);
    EXPECT_GE(b.seconds(), e.minSeconds);
    EXPECT_LE(b.seconds(), e.maxSeconds);
    for (int ch = 0; ch < 2; ++ch) {
      auto x = channel(b, ch);
      double peak = 0, sum = 0;
      for (double v : x) {
        peak = std::max(peak, std::fabs(v));
        sum += v;
      }
      EXPECT_LE(peak, 0.9) << "clips";
      EXPECT_GT(peak, 0.1) << "too quiet to hear";
      EXPECT_LT(std::fabs(sum / static_cast<double>(x.size())), 0.002) << "DC offset";
      if (e.music) {
        EXPECT_TRUE(joinsSmoothly(x)) << "click at the loop point, channel " << ch;
      } else {
        EXPECT_LT(std::fabs(x.front()), 0.002) << "starts with a click";
        EXPECT_LT(std::fabs(x.back()), 0.002) << "ends with a click";
      }
    }
  }
  SoundBuffer atGameRate = synthesize("Soundping");
  EXPECT_EQ(atGameRate.sampleRate, 44100);
  EXPECT_NEAR(atGameRate.seconds(), rendered("Soundping").seconds(), 0.001);
  std::vector<std::string> names;
  for (const auto& r : tovik::sound::catalogue()) names.push_back(r.name);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
  EXPECT_EQ(names.size(), expected.size()) << "a name listed twice";
}

// The lists the game plays from and makes ahead by name hold sounds of the catalogue, each of its
// kind: every jingle, the menu tracks as loops and the effects as one-shots (a name the catalogue
// lacks would be silently never made).
TEST(SynthTest, TheNamedListsAreSoundsOfTheirKind) {
  namespace sound = tovik::sound;
  const auto& all = sound::catalogue();
  auto find = [&](const char* n) {
    return std::find_if(all.begin(), all.end(), [&](const auto& r) { return r.name == n; });
  };
  for (const char* n : sound::kJingleNames) EXPECT_NE(find(n), all.end()) << n;
  for (const char* n : sound::kMenuTrackNames) EXPECT_TRUE(find(n) != all.end() && find(n)->loop) << n;
  for (const char* n : sound::kEffectNames) EXPECT_TRUE(find(n) != all.end() && !find(n)->loop) << n;
  for (const char* n : {sound::SoundtrackMatch, sound::SoundtrackFinal, sound::SoundtrackPenalties})
    EXPECT_TRUE(find(n) != all.end() && find(n)->loop) << n;
}

TEST(SynthTest, UnknownNamesAndUnusableRatesGiveNothing) {
  struct Case {
    const char* name;
    int rate;
  } cases[] = {{"Soundnothing", 44100}, {"", 44100},          {"soundping", 44100}, {"Soundping ", 44100},
               {"Soundping", 0},        {"Soundping", -44100}, {"Soundping", 1000}, {"Soundtrack1", 10000000}};
  for (const auto& c : cases) EXPECT_TRUE(synthesize(c.name, c.rate).samples.empty()) << c.name << " @" << c.rate;
  EXPECT_TRUE(tovik::synth::synthesize(tovik::synth::SoundRecipe{"Soundbare", false, 0.7, {}}).samples.empty())
      << "a recipe with nothing to make it";
}

TEST(SynthTest, LoopCheckCatchesClicksAndKinks) {
  const double sr = 44100;
  auto make = [&](std::size_t n, auto f) {
    std::vector<double> x(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = std::round(f(static_cast<double>(i)) * 32767.0) / 32768.0;
    return x;
  };
  // 441 Hz over exactly one second is whole cycles: a perfect loop.
  EXPECT_TRUE(joinsSmoothly(make(44100, [&](double i) { return 0.5 * std::sin(2 * M_PI * 441 * i / sr); })));
  // A quarter cycle more stops at a crest: a click at the loop point.
  EXPECT_FALSE(joinsSmoothly(make(44100, [&](double i) { return 0.5 * std::sin(2 * M_PI * 441.25 * i / sr); })));
  // Rectified humps: continuous at the join but the slope flips there.
  EXPECT_FALSE(joinsSmoothly(make(44100, [&](double i) { return 0.5 * std::fabs(std::sin(M_PI * 10 * i / sr)); })));
}

TEST(SynthTest, SoundsHaveTheirCharacteristicPitch) {
  struct Case {
    const char* name;
    double lo, hi, minShare;
  } cases[] = {
      {"Soundwhistle1", 2000, 4000, 0.8},  // the pea whistle's shrill tone
      {"Soundexplosion", 0, 200, 0.6},     // the boom's weight is low
      {"Soundinhaler", 2000, 22050, 0.8},  // hiss
      {"SoundBOO", 0, 1000, 0.7},          // low, dark voices
      {"Soundcash", 1000, 8000, 0.5},      // the bell
  };
  for (const auto& c : cases) EXPECT_GE(bandShare(rendered(c.name), c.lo, c.hi), c.minShare) << c.name;
}

TEST(SynthTest, TheJinglesAreAllDifferent) {
  std::vector<const SoundBuffer*> jingles;
  for (const auto& e : kExpected) {
    if (std::string(e.name).rfind("Soundopening", 0) == 0) jingles.push_back(&rendered(e.name));
  }
  ASSERT_EQ(jingles.size(), 14u);
  for (std::size_t i = 0; i < jingles.size(); ++i)
    for (std::size_t j = i + 1; j < jingles.size(); ++j) EXPECT_NE(jingles[i]->samples, jingles[j]->samples) << i << " " << j;
}

TEST(SynthTest, SameNameGivesTheSameSamples) {
  // One of each way of making a sound: a tune, a jingle, the crowd loop, the crowd's voices, the
  // announcer and the plain effects.
  for (const char* name : {"Soundtrack2", "Soundopening_5", "Soundcrowdmur", "SoundOOH", "Soundtransfervoice",
                           "Soundexplosion", "Soundcash", "Soundwintrumpet"})
    EXPECT_EQ(synthesize(name, kRate).samples, rendered(name).samples) << name;
}

TEST(SynthTest, OtherSampleRatesKeepLengthAndLoop) {
  struct Case {
    const char* name;
    int rate;
  } cases[] = {{"Soundwhistle1", 44100}, {"Soundwhistle1", 48000}, {"Soundgoal", 16000}, {"Soundcrowdmur", 11025}};
  for (const auto& c : cases) {
    SoundBuffer b = synthesize(c.name, c.rate);
    SCOPED_TRACE(c.name + std::string(" @") + std::to_string(c.rate));
    EXPECT_EQ(b.sampleRate, c.rate);
    EXPECT_NEAR(b.seconds(), rendered(c.name).seconds(), 0.01);
    auto peak = std::max_element(b.samples.begin(), b.samples.end(),
                                 [](auto x, auto y) { return std::abs(x) < std::abs(y); });
    EXPECT_LE(std::abs(*peak), 0.9 * 32768);
    if (b.music) {
      EXPECT_TRUE(joinsSmoothly(channel(b, 0)));
    }
  }
  EXPECT_GE(bandShare(synthesize("Soundwhistle1", 44100), 2000, 4000), 0.8);
}
