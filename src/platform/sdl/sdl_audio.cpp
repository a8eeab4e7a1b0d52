/*
 * Turns names into playing sound, with the synthesis done on worker threads. The game's thread
 * queues a name through play or prepare, a worker takes it, synthesises it and leaves the samples
 * in done_, and adopt moves them into sounds_, from where start plays them. Queues, counters and
 * results are shared under mu_, while sounds_, channel_, voices_ and waiting_ belong to the game's
 * thread and need no lock. The maker and the set of long sounds must be in place before the
 * workers start. Without a device, voices_ counts down playing time in place of mixer channels.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace tovik::sdl {

namespace {

constexpr double kTick = 1.0 / 60.0;

// The key of a pitch in byPitch, in hundredths: 1.0 gives 100 and 1.256 gives 126. Nearby pitches
// share one resampled copy, and the clamp keeps keys within 10 to 1000.
int pitchKey(double pitch) { return static_cast<int>(std::lround(std::clamp(pitch, 0.1, 10.0) * 100)); }

// Stereo at the device rate, whatever the synthesiser gave.
std::vector<std::int16_t> toDevice(synth::SoundBuffer b, int rate) {
  std::vector<std::int16_t> stereo;
  if (b.channels == 2) {
    stereo = std::move(b.samples);
    // An odd sample at the end would be half a frame, and resample and the mixer both count in
    // whole frames.
    if (stereo.size() % 2) stereo.pop_back();
  } else if (b.channels == 1) {
    stereo.reserve(b.samples.size() * 2);
    for (auto s : b.samples) {
      stereo.push_back(s);
      stereo.push_back(s);
    }
  } else if (b.channels > 2) {
    // Of more than two channels the first two are kept; a frame cut short at the end is left out.
    for (std::size_t i = 0; i + static_cast<std::size_t>(b.channels) <= b.samples.size(); i += b.channels) {
      stereo.push_back(b.samples[i]);
      stereo.push_back(b.samples[i + 1]);
    }
  }
  // Changing the rate is the same work as changing the pitch: 22050 Hz on a 44100 Hz device is a
  // ratio of 0.5, which gives twice as many frames.
  if (b.sampleRate > 0 && b.sampleRate != rate) stereo = SdlAudio::resample(stereo, static_cast<double>(b.sampleRate) / rate);
  return stereo;
}

}  // namespace

int SdlAudio::volumeOf(double gain) {
  // Written as a negated test so that NaN gives silence too, like zero and negative gains.
  if (!(gain > 0)) return 0;
  return static_cast<int>(std::lround(std::min(gain, 1.0) * MIX_MAX_VOLUME));
}

// Steps through the source by pitch frames for each output frame and blends the two neighbours
// linearly. Four frames at pitch 2 give two, read at 0 and 2; at pitch 0.5 they give eight.
std::vector<std::int16_t> SdlAudio::resample(const std::vector<std::int16_t>& stereo, double pitch) {
  std::size_t frames = stereo.size() / 2;
  if (frames == 0 || !(pitch > 0)) return {};
  auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames) / pitch));
  std::vector<std::int16_t> out(outFrames * 2);
  for (std::size_t i = 0; i < outFrames; ++i) {
    double pos = static_cast<double>(i) * pitch;
    auto a = static_cast<std::size_t>(pos);
    // The last positions can lie past the last frame's start (3.5 of four frames), where the next
    // frame would be outside the buffer, so the last one is held.
    std::size_t b = std::min(a + 1, frames - 1);
    double t = pos - static_cast<double>(a);
    for (int c = 0; c < 2; ++c) {
      double v = stereo[a * 2 + c] * (1 - t) + stereo[b * 2 + c] * t;
      out[i * 2 + c] = static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
    }
  }
  return out;
}

SdlAudio::SdlAudio(bool openDevice) {
  if (!openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // Kept apart from device_, since the subsystem must be shut down again even when opening the
  // device fails.
  audioInit_ = true;
  // No changes allowed: SDL converts for us, and our buffers stay 16-bit stereo at 44.1 kHz.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    SDL_Log("tovik: no sound: %s", Mix_GetError());
    return;
  }
  device_ = true;
  int freq = 0, ch = 0;
  Uint16 fmt = 0;
  // Settled here, before any worker exists: the workers get a copy of the rate, and lengths in
  // seconds are worked out from it.
  if (Mix_QuerySpec(&freq, &fmt, &ch) && freq > 0) rate_ = freq;
  Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
  {
    // The flag is set under the lock so that a worker between testing it and falling asleep can't
    // miss the wake-up.
    std::lock_guard<std::mutex> lock(mu_);
    quit_ = true;
  }
  work_.notify_all();
  for (auto& t : workers_) t.join();  // each stops after the sound it is on
  if (device_) {
    // The hook goes first because it calls tap_ on the sound thread. Chunks are freed while the
    // mixer is still open, and the device is closed after them.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
  }
  for (auto& [name, s] : sounds_) release(s);
  if (device_) Mix_CloseAudio();
  if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::setCatalogue(const synth::SoundCatalogue& sounds) {
  if (make_) return;
  // One copy shared by the maker and its copies, so the workers can read it whatever becomes of
  // the caller's catalogue.
  auto book = std::make_shared<const synth::SoundCatalogue>(sounds);
  std::vector<std::string> names;
  names.reserve(book->size());
  std::set<std::string> tracks;
  for (const auto& r : *book) {
    names.push_back(r.name);
    if (r.loop) tracks.insert(r.name);
  }
  setSounds(
      std::move(names), [book](const std::string& name, int rate) { return synth::synthesize(*book, name, rate); },
      std::move(tracks));
}

int SdlAudio::workerCount() {
  // One core is left to the game; even a single core gains from a second thread while the first
  // hands a finished sound over.
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  // An unknown core count is reported as 0 and ends up as 2 here; four cores give 3, eight give 4.
  return std::clamp(cores - 1, 2, 4);
}

void SdlAudio::setSounds(std::vector<std::string> names, Maker make, std::set<std::string> longSounds) {
  if (make_ || !make) return;
  known_.insert(names.begin(), names.end());
  // The workers read make_ and long_ without the lock, so both are set before the first thread
  // starts and left alone afterwards.
  make_ = std::move(make);
  long_ = std::move(longSounds);
  // The workers sleep until something is wanted.
  int n = std::min(workerCount(), static_cast<int>(known_.size()));
  for (int i = 0; i < n; ++i) workers_.emplace_back([this, rate = rate_] { work(rate); });
}

// Moves the next name that may be made now into name and counts it as being made; false leaves
// everything as it was. With one long sound in the making and another first in asked_, that one is
// passed over and the next short sound is taken, even from ahead_.
bool SdlAudio::take(std::string& name) {
  // Under mu_. What the game has asked for goes first; then what it named ahead, in its order; a
  // long sound waits while another is being made.
  for (std::deque<std::string>* q : {&asked_, &ahead_}) {
    for (auto it = q->begin(); it != q->end(); ++it) {
      const bool isLong = long_.count(*it) != 0;
      if (isLong && makingLong_) continue;
      name = std::move(*it);
      q->erase(it);
      ++making_;
      if (isLong) makingLong_ = true;
      return true;
    }
  }
  return false;
}

void SdlAudio::work(int rate) {
  for (;;) {
    std::string name;
    {
      std::unique_lock<std::mutex> lock(mu_);
      // The predicate itself takes the job, under the lock, so two workers can't wake to the same
      // name.
      work_.wait(lock, [&] { return quit_ || take(name); });
      if (quit_) return;
    }
    synth::SoundBuffer b = make_(name, rate);
    // Whether a sound is let go later is decided by this mark from the synthesiser; long_ decides
    // just whether it must be made alone.
    const bool track = b.music;
    std::vector<std::int16_t> pcm = toDevice(std::move(b), rate);
    {
      std::lock_guard<std::mutex> lock(mu_);
      if (long_.count(name)) makingLong_ = false;
      // The result is added and making_ lowered under one lock, so allReady can't report true
      // before the sound is in done_.
      done_.push_back({std::move(name), track, std::move(pcm)});
      --making_;
    }
    work_.notify_all();  // a long sound may be waiting for its turn
  }
}

void SdlAudio::prepare(const std::vector<std::string>& names) {
  named_.clear();
  {
    std::lock_guard<std::mutex> lock(mu_);
    // What is no longer named and not yet taken up is not made.
    for (const auto& n : ahead_) inHand_.erase(n);
    ahead_.clear();
    for (const auto& n : names) {
      // named_ gets sounds already made too, since letTracksGo spares what is in it; a name given
      // twice is queued once.
      if (!known_.count(n) || !named_.insert(n).second) continue;
      if (!sounds_.count(n) && inHand_.insert(n).second) ahead_.push_back(n);
    }
  }
  work_.notify_all();
}

// Puts a sound into the queue of those asked for. One that is already there, being made or waiting
// in done_ is in inHand_ but not in ahead_, and is left as it is.
void SdlAudio::want(const std::string& name) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (auto it = std::find(ahead_.begin(), ahead_.end(), name); it != ahead_.end()) {
      ahead_.erase(it);  // named ahead and not yet begun: it goes first now
      asked_.push_back(name);
    } else if (inHand_.insert(name).second) {
      asked_.push_back(name);
    }
  }
  work_.notify_one();
}

// Takes in finished sounds on the game's thread. The list is swapped out under the lock, so the
// workers aren't held up by the mixer calls that follow.
void SdlAudio::adopt() {
  std::vector<Made> got;
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (done_.empty()) return;
    got.swap(done_);
    for (const auto& m : got) inHand_.erase(m.name);
  }
  for (auto& m : got) {
    Sound& s = sounds_[m.name];
    release(s);
    s.track = m.track;
    s.idle = 0;
    // Key 100 is the sound at its own pitch, the base from which chunkFor makes the others.
    Variant& v = s.byPitch[100];
    v.pcm = std::move(m.pcm);
    // Samples to frames to seconds: 88200 samples are 44100 frames, one second at 44100 Hz.
    s.seconds = static_cast<double>(v.pcm.size()) / 2 / rate_;
    // The chunk points at these samples without copying them, so pcm must not be resized or freed
    // while the chunk exists. A sound with no samples still counts as made, but has no chunk and
    // doesn't play.
    if (device_ && !v.pcm.empty())
      v.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(v.pcm.data()), static_cast<Uint32>(v.pcm.size() * 2));
  }
}

void SdlAudio::release(Sound& s) {
  // Freeing a chunk halts any channel still playing it, so the samples are free to go after.
  for (auto& [k, v] : s.byPitch)
    if (v.chunk) Mix_FreeChunk(v.chunk);
  s.byPitch.clear();
}

void SdlAudio::letTracksGo() {
  // A track no longer named or playing lingers a while, in case the game comes back to it; while
  // another long sound is being made it goes at once, so that two idle tracks and a new one never
  // stand in memory together.
  bool makingLong = false;
  {
    // Copied out so that the lock isn't held during the mixer calls below.
    std::lock_guard<std::mutex> lock(mu_);
    makingLong = makingLong_;
  }
  for (auto it = sounds_.begin(); it != sounds_.end();) {
    Sound& s = it->second;
    // Short sounds take this branch whatever they are doing, so they stay in memory.
    if (!s.track || named_.count(it->first) || isPlaying(it->first)) {
      s.idle = 0;
    } else if (makingLong || ++s.idle >= kTrackLingerFrames) {
      release(s);
      it = sounds_.erase(it);
      continue;
    }
    ++it;
  }
}

bool SdlAudio::ready(const std::string& name) const {
  // A sound still in done_ counts as ready, since play takes it in before looking it up.
  if (sounds_.count(name)) return true;
  std::lock_guard<std::mutex> lock(mu_);
  return std::any_of(done_.begin(), done_.end(), [&](const Made& d) { return d.name == name; });
}

bool SdlAudio::allReady() const {
  std::lock_guard<std::mutex> lock(mu_);
  return asked_.empty() && ahead_.empty() && making_ == 0;
}

std::vector<std::string> SdlAudio::resident() const {
  std::vector<std::string> out;
  for (const auto& [name, s] : sounds_) out.push_back(name);
  return out;
}

std::size_t SdlAudio::residentBytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, s] : sounds_)
    for (const auto& [k, v] : s.byPitch) bytes += v.pcm.size() * sizeof(std::int16_t);
  return bytes;
}

// The chunk for a pitch, resampled from the base at first use and then kept with the sound. Null
// when the sound isn't made or has no samples.
Mix_Chunk* SdlAudio::chunkFor(const std::string& name, double pitch) {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return nullptr;
  int key = pitchKey(pitch);
  auto& by = it->second.byPitch;
  if (auto v = by.find(key); v != by.end()) return v->second.chunk;
  // Key 100 is there since adopt, so base and v are different entries; adding to a map leaves
  // references to its other entries valid.
  Variant& base = by[100];
  Variant& v = by[key];
  v.pcm = resample(base.pcm, key / 100.0);
  if (!v.pcm.empty())
    v.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(v.pcm.data()), static_cast<Uint32>(v.pcm.size() * 2));
  return v.chunk;
}

void SdlAudio::start(const std::string& name, bool loop, double gain, double pitch) {
  if (device_) {
    Mix_Chunk* c = chunkFor(name, pitch);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    // With all channels busy the mixer gives -1, and this sound is dropped rather than cutting
    // another off.
    if (ch < 0 || ch >= kChannels) return;
    Mix_Volume(ch, volumeOf(gain));
    channel_[static_cast<std::size_t>(ch)] = name;
  } else {
    // A higher pitch plays for less time: two seconds at pitch 2 last one. The callers have
    // checked that the sound is in sounds_.
    double len = sounds_[name].seconds / (pitchKey(pitch) / 100.0);
    if (len <= 0) return;
    voices_.push_back({name, loop, len});
  }
}

void SdlAudio::play(const std::string& name, bool loop, double gain, double pitch) {
  // Taken in first, so that a sound finished since the last frame starts now instead of waiting
  // for the next one.
  adopt();
  if (sounds_.count(name)) {
    start(name, loop, gain, pitch);
  } else if (known_.count(name)) {
    // Not made yet: it starts the frame it is, and is made before anything not asked for.
    waiting_.push_back({name, loop, gain, pitch});
    want(name);
  }
}

// Starts the waiting sounds that are made by now, with the loop, gain and pitch they were asked
// for with; the rest keep their order.
void SdlAudio::startWaiting() {
  std::vector<Waiting> still;
  for (auto& w : waiting_) {
    if (sounds_.count(w.name))
      start(w.name, w.loop, w.gain, w.pitch);
    else
      still.push_back(std::move(w));
  }
  waiting_ = std::move(still);
}

// The order matters: finished sounds are taken in before the waiting ones look for them, and
// tracks are let go last, so one started in this frame counts as playing.
void SdlAudio::frameTick() {
  adopt();
  startWaiting();
  for (auto& v : voices_)
    if (!v.loop) v.left -= kTick;
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop && v.left <= 0; }),
                voices_.end());
  letTracksGo();
}

void SdlAudio::setPaused(bool paused) {
  if (!device_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

void SdlAudio::setOutputTap(OutputTap tap) {
  if (!device_) return;
  // Taking the post-mix hook away waits for a block being mixed, so the old tap is free to go.
  Mix_SetPostMix(nullptr, nullptr);
  tap_ = std::move(tap);
  if (tap_) Mix_SetPostMix(&SdlAudio::postMix, this);
}

void SdlAudio::postMix(void* self, Uint8* stream, int len) {
  auto* a = static_cast<SdlAudio*>(self);
  // len is in bytes and the tap gets a count of samples, two bytes each: 4096 bytes are 2048
  // samples.
  if (len > 0) a->tap_(reinterpret_cast<const std::int16_t*>(stream), static_cast<std::size_t>(len) / 2);
}

void SdlAudio::stop(const std::string& name) {
  // Making the sound isn't called off; it just won't start by itself once it is made.
  waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.name == name; }),
                 waiting_.end());
  for (int ch = 0; ch < kChannels; ++ch) {
    auto& n = channel_[static_cast<std::size_t>(ch)];
    if (n == name) {
      if (device_) Mix_HaltChannel(ch);
      n.clear();
    }
  }
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.name == name; }),
                voices_.end());
}

void SdlAudio::stopAll() {
  waiting_.clear();
  if (device_) Mix_HaltChannel(-1);
  for (auto& n : channel_) n.clear();
  voices_.clear();
}

// A waiting sound counts as playing. A channel keeps its name after the sound has run out, so the
// mixer is asked as well.
bool SdlAudio::isPlaying(const std::string& name) const {
  if (std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.name == name; })) return true;
  for (int ch = 0; ch < kChannels; ++ch)
    if (channel_[static_cast<std::size_t>(ch)] == name && device_ && Mix_Playing(ch)) return true;
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.name == name; });
}

void SdlAudio::setGain(const std::string& name, double gain) {
  // A sound not yet made will start with the new gain.
  for (auto& w : waiting_)
    if (w.name == name) w.gain = gain;
  if (!device_) return;
  for (int ch = 0; ch < kChannels; ++ch)
    if (channel_[static_cast<std::size_t>(ch)] == name) Mix_Volume(ch, volumeOf(gain));
}

std::vector<std::string> SdlAudio::playing() const {
  // The set lists a sound once even when several channels play it, and sorts the names.
  std::set<std::string> names;
  for (const auto& w : waiting_) names.insert(w.name);
  for (int ch = 0; ch < kChannels; ++ch)
    if (device_ && !channel_[static_cast<std::size_t>(ch)].empty() && Mix_Playing(ch))
      names.insert(channel_[static_cast<std::size_t>(ch)]);
  for (const auto& v : voices_) names.insert(v.name);
  return {names.begin(), names.end()};
}

}  // namespace tovik::sdl
