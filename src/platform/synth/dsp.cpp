#include "platform/synth/dsp.h"

#include <algorithm>
#include <array>

namespace tovik::synth {

std::uint32_t nameSeed(const std::string& name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

namespace {
constexpr int kSineSize = 4096;
const std::array<float, kSineSize + 1>& sineTable() {
  static const std::array<float, kSineSize + 1> table = [] {
    std::array<float, kSineSize + 1> t{};
    for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kSineSize));
    return t;
  }();
  return table;
}
}  // namespace

float sine(double cycles) {
  const auto& t = sineTable();
  double p = wrap01(cycles) * kSineSize;
  int i = static_cast<int>(p);
  if (i >= kSineSize) i = kSineSize - 1;
  float f = static_cast<float>(p - i);
  return t[i] + (t[i + 1] - t[i]) * f;
}

void Svf::set(double hz, double q, double sampleRate) {
  hz = std::clamp(hz, 10.0, 0.45 * sampleRate);
  double g = std::tan(kPi * hz / sampleRate);
  k_ = 1.0 / std::max(q, 0.05);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

double adsr(double t, double hold, double attack, double decay, double sustain, double release) {
  if (t < 0) return 0;
  auto held = [&](double x) {
    if (x < attack) return x / attack;
    x -= attack;
    if (x < decay) return 1.0 + (sustain - 1.0) * (x / decay);
    return sustain;
  };
  if (t < hold) return held(t);
  double level = held(hold);
  double r = (t - hold) / release;
  return r >= 1 ? 0 : level * (1.0 - r) * (1.0 - r);
}

void panGains(double pan, float& gl, float& gr) {
  double a = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  gl = static_cast<float>(std::cos(a) * std::sqrt(2.0));
  gr = static_cast<float>(std::sin(a) * std::sqrt(2.0));
}

void wrapTail(Stereo& s, std::size_t loopFrames) {
  if (loopFrames == 0 || loopFrames >= s.frames()) {
    s.l.resize(loopFrames);
    s.r.resize(loopFrames);
    return;
  }
  for (std::size_t i = loopFrames; i < s.frames(); ++i) {
    std::size_t j = (i - loopFrames) % loopFrames;
    s.l[j] += s.l[i];
    s.r[j] += s.r[i];
  }
  s.l.resize(loopFrames);
  s.r.resize(loopFrames);
}

namespace {
class Comb {
public:
  explicit Comb(std::size_t n) : buf_(std::max<std::size_t>(n, 1), 0.f) {}
  float tick(float in, float feedback, float damp) {
    float out = buf_[pos_];
    store_ = out * (1.f - damp) + store_ * damp;
    buf_[pos_] = in + store_ * feedback;
    if (++pos_ == buf_.size()) pos_ = 0;
    return out;
  }

private:
  std::vector<float> buf_;
  std::size_t pos_ = 0;
  float store_ = 0;
};

class AllPass {
public:
  explicit AllPass(std::size_t n) : buf_(std::max<std::size_t>(n, 1), 0.f) {}
  float tick(float in) {
    float b = buf_[pos_];
    float out = b - in;
    buf_[pos_] = in + b * 0.5f;
    if (++pos_ == buf_.size()) pos_ = 0;
    return out;
  }

private:
  std::vector<float> buf_;
  std::size_t pos_ = 0;
};
}  // namespace

void reverb(Stereo& s, double wet, double room, double damp, bool loop) {
  const std::size_t n = s.frames();
  if (n < 4 || wet <= 0) return;
  // The tail is dark and smooth, so the tank runs at half the rate and is interpolated back up.
  const std::size_t half = n / 2;
  const double scale = s.sampleRate / 2.0 / 44100.0;
  static const int combLens[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int apLens[4] = {556, 441, 341, 225};
  constexpr int spread = 23;
  std::vector<Comb> combL, combR;
  std::vector<AllPass> apL, apR;
  for (int len : combLens) {
    combL.emplace_back(static_cast<std::size_t>(len * scale));
    combR.emplace_back(static_cast<std::size_t>((len + spread) * scale));
  }
  for (int len : apLens) {
    apL.emplace_back(static_cast<std::size_t>(len * scale));
    apR.emplace_back(static_cast<std::size_t>((len + spread) * scale));
  }
  // Feedback tuned for the half rate: the same decay time in seconds as at the full rate.
  const float fb = static_cast<float>(std::pow(0.7 + 0.28 * room, 2.0));
  const float dm = static_cast<float>(damp * 0.4);
  auto process = [&](std::size_t j, float& outL, float& outR) {
    float in = (s.l[2 * j] + s.r[2 * j] + s.l[2 * j + 1] + s.r[2 * j + 1]) * 0.0075f;
    float a = 0, b = 0;
    for (auto& c : combL) a += c.tick(in, fb, dm);
    for (auto& c : combR) b += c.tick(in, fb, dm);
    for (auto& p : apL) a = p.tick(a);
    for (auto& p : apR) b = p.tick(b);
    outL = a;
    outR = b;
  };
  float a, b;
  if (loop) {
    // Warm the tank with the loop's last seconds so the loop point carries the tail over.
    std::size_t warm = std::min(half, static_cast<std::size_t>(s.sampleRate * 2));
    for (std::size_t j = half - warm; j < half; ++j) process(j, a, b);
  }
  // The tank's output is laid back over the mix as it comes, each point between two tank samples
  // interpolated, so no second copy of the tail is held: the points up to 2j are final once tank
  // sample j is known (and the mix there has already been read by the tank).
  const float w = static_cast<float>(wet);
  float firstL = 0, firstR = 0, prevL = 0, prevR = 0;
  for (std::size_t j = 0; j < half; ++j) {
    process(j, a, b);
    if (j == 0) {
      firstL = a;
      firstR = b;
    } else {
      s.l[2 * j - 1] += w * (prevL + (a - prevL) * 0.5f);
      s.r[2 * j - 1] += w * (prevR + (b - prevR) * 0.5f);
    }
    s.l[2 * j] += w * a;
    s.r[2 * j] += w * b;
    prevL = a;
    prevR = b;
  }
  // The last point interpolates toward the start again for a loop, toward silence otherwise.
  const float endL = loop ? firstL : 0.f, endR = loop ? firstR : 0.f;
  s.l[2 * half - 1] += w * (prevL + (endL - prevL) * 0.5f);
  s.r[2 * half - 1] += w * (prevR + (endR - prevR) * 0.5f);
  for (std::size_t i = 2 * half; i < n; ++i) {
    s.l[i] += w * (prevL + (endL - prevL));
    s.r[i] += w * (prevR + (endR - prevR));
  }
}

void echo(Stereo& s, double seconds, double feedback, double mix) {
  std::size_t d = std::max<std::size_t>(1, static_cast<std::size_t>(seconds * s.sampleRate));
  std::vector<float> dl(s.l), dr(s.r);
  for (std::size_t i = d; i < s.frames(); ++i) {
    dl[i] += static_cast<float>(feedback) * dl[i - d];
    dr[i] += static_cast<float>(feedback) * dr[i - d];
  }
  for (std::size_t i = d; i < s.frames(); ++i) {
    s.l[i] += static_cast<float>(mix) * dl[i - d];
    s.r[i] += static_cast<float>(mix) * dr[i - d];
  }
}

}  // namespace tovik::synth
