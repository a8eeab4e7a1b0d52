#include "platform/synth/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tovik::synth {

namespace {

constexpr double kCeiling = 0.9;  // nothing leaves the synthesiser louder than this
constexpr double kKnee = 0.75;    // the soft limiter starts bending here

void removeDc(std::vector<float>& x, bool loop, int sampleRate) {
  if (x.empty()) return;
  if (!loop) {
    // A one-shot may lean to one side while it rings; a gentle high-pass takes that out. (A loop
    // keeps its shape: a filter there would leave a step at the loop point.)
    OnePole hp;
    hp.set(12, sampleRate);
    hp.reset(x.front());
    for (auto& v : x) v = static_cast<float>(hp.highpass(v));
  }
  double sum = 0;
  for (float v : x) sum += v;
  const auto mean = static_cast<float>(sum / static_cast<double>(x.size()));
  for (auto& v : x) v -= mean;
}

void fadeEdges(std::vector<float>& x, int sampleRate) {
  const std::size_t in = std::min(x.size() / 4, static_cast<std::size_t>(0.002 * sampleRate));
  const std::size_t out = std::min(x.size() / 4, static_cast<std::size_t>(0.02 * sampleRate));
  for (std::size_t i = 0; i < in; ++i) x[i] *= static_cast<float>(smoothStep(static_cast<double>(i) / in));
  for (std::size_t i = 0; i < out; ++i)
    x[x.size() - 1 - i] *= static_cast<float>(smoothStep(static_cast<double>(i) / out));
}

// Level of the loud parts: a high percentile rather than the single highest peak, so one drum
// transient does not make the whole track quiet (the limiter takes care of that transient).
double loudness(const Stereo& s) {
  // Every third sample is plenty to find the level. The percentile is picked without a copy of the
  // samples (a long track's copy would be megabytes): the magnitudes' bit patterns order like the
  // magnitudes, so a count over their top 16 bits finds the bucket that holds it, and only that
  // bucket's values are gathered and ordered.
  auto bits = [](float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
  };
  std::vector<std::uint32_t> buckets(1u << 16, 0);
  std::size_t total = 0;
  for (std::size_t i = 0; i < s.frames(); i += 3) {
    ++buckets[bits(std::fabs(s.l[i])) >> 16];
    ++buckets[bits(std::fabs(s.r[i])) >> 16];
    total += 2;
  }
  if (total == 0) return 0;
  const auto k = static_cast<std::size_t>(static_cast<double>(total - 1) * 0.999);
  std::size_t below = 0, bucket = 0;
  while (below + buckets[bucket] <= k) below += buckets[bucket++];
  std::vector<float> in;
  in.reserve(buckets[bucket]);
  for (std::size_t i = 0; i < s.frames(); i += 3)
    for (float v : {std::fabs(s.l[i]), std::fabs(s.r[i])})
      if ((bits(v) >> 16) == bucket) in.push_back(v);
  const auto at = static_cast<std::ptrdiff_t>(k - below);
  std::nth_element(in.begin(), in.begin() + at, in.end());
  return in[static_cast<std::size_t>(at)];
}

std::int16_t toPcm(double x) {
  double m = std::fabs(x);
  if (m > kKnee) m = kKnee + (kCeiling - kKnee) * std::tanh((m - kKnee) / (kCeiling - kKnee));
  double y = x < 0 ? -m : m;
  return static_cast<std::int16_t>(y * 32767.0 + (y < 0 ? -0.5 : 0.5));
}

SoundBuffer finish(Stereo mix, const SoundRecipe& e) {
  SoundBuffer out;
  out.sampleRate = mix.sampleRate;
  out.channels = 2;
  out.music = e.loop;
  for (auto* ch : {&mix.l, &mix.r}) {
    removeDc(*ch, e.loop, mix.sampleRate);
    if (!e.loop) fadeEdges(*ch, mix.sampleRate);
  }
  const double loud = loudness(mix);
  const double gain = loud > 1e-9 ? e.level / loud : 0.0;
  // The right channel goes to 16 bits first and its floats are let go, so that the float mix and
  // the finished samples never stand in memory together in full.
  const std::size_t n = mix.frames();
  std::vector<std::int16_t> right(n);
  for (std::size_t i = 0; i < n; ++i) right[i] = toPcm(mix.r[i] * gain);
  std::vector<float>().swap(mix.r);
  out.samples.resize(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    out.samples[2 * i] = toPcm(mix.l[i] * gain);
    out.samples[2 * i + 1] = right[i];
  }
  return out;
}

}  // namespace

SoundBuffer synthesize(const SoundRecipe& recipe, int sampleRate) {
  // Rates outside what any audio device runs at would only make empty or absurdly long buffers.
  if (sampleRate < 8000 || sampleRate > 192000 || !recipe.make) return {};
  return finish(recipe.make(sampleRate), recipe);
}

SoundBuffer synthesize(const SoundCatalogue& sounds, const std::string& name, int sampleRate) {
  for (const auto& r : sounds)
    if (r.name == name) return synthesize(r, sampleRate);
  return {};
}

}  // namespace tovik::synth
