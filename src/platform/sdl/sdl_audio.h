#pragma once
// Sound over SDL2_mixer. A sound is synthesised on a few background threads when it is first
// wanted, asked for (play) or named ahead (prepare), so the window appears at once and start-up
// makes only what the first screens play; a sound asked for before it is made plays as soon as it
// is. A short sound stays once made. A track (what the synthesiser makes as music: long) is let
// go a while after it last played unless it is named ahead, and made again when it is wanted
// again. With no audio device the game runs silent and every question about sound is still
// answered as if it played.
#include <SDL_mixer.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/synth/synth.h"

namespace tovik::sdl {

class SdlAudio : public Audio {
public:
  using Maker = std::function<synth::SoundBuffer(const std::string& name, int sampleRate)>;
  // Sees each block the mixer hands the device: interleaved 16-bit stereo, on the sound thread.
  using OutputTap = std::function<void(const std::int16_t* samples, std::size_t count)>;
  static constexpr int kChannels = 32;
  // A track neither playing nor named ahead is let go this many frames after it was last either.
  static constexpr int kTrackLingerFrames = 20 * 60;

  // Opens the audio device; with openDevice false (or no device) it stays silent.
  explicit SdlAudio(bool openDevice = true);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // The catalogue's sounds, each made by our synthesiser when it is wanted.
  void setCatalogue(const synth::SoundCatalogue& sounds) override;
  // The sounds there are and how each is made; nothing is made until it is wanted. The maker is
  // called on 2 to 4 background threads at once, but for one long sound at a time (making a
  // track takes tens of megabytes for a moment). Only the first call counts.
  void setSounds(std::vector<std::string> names, Maker make, std::set<std::string> longSounds = {});
  // Makes these ahead, in this order, after every sound asked for by play; a track among them is
  // kept while a later call still names it.
  void prepare(const std::vector<std::string>& names) override;
  bool hasDevice() const { return device_; }
  bool ready(const std::string& name) const;
  // True once nothing wanted is still to be made (what is made may wait for frameTick or play to
  // be taken in).
  bool allReady() const;
  // What is made and kept now, by name, and the bytes of sound it holds (every pitch of it).
  std::vector<std::string> resident() const;
  std::size_t residentBytes() const;

  void play(const std::string& name, bool loop, double gain = 1.0, double pitch = 1.0) override;
  void stop(const std::string& name) override;
  void stopAll() override;
  bool isPlaying(const std::string& name) const override;
  void setGain(const std::string& name, double gain) override;
  std::vector<std::string> playing() const override;
  void frameTick() override;
  // Holds every sound where it is while the game is away, and lets it go on after.
  void setPaused(bool paused);
  // Hands every block mixed from now on to tap (none: stop). Does nothing without a device.
  void setOutputTap(OutputTap tap);

  static int workerCount();

  // The mixer volume (0..128) a gain gives: louder than full is full.
  static int volumeOf(double gain);
  // A stereo 16-bit sound played at another speed (pitch 2: an octave up, half as long).
  static std::vector<std::int16_t> resample(const std::vector<std::int16_t>& stereo, double pitch);

private:
  struct Variant {
    std::vector<std::int16_t> pcm;  // stereo at the device rate; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  struct Sound {
    double seconds = 0;
    bool track = false;
    int idle = 0;                    // frames a track has been neither playing nor named ahead
    std::map<int, Variant> byPitch;  // pitch x 100
  };
  struct Voice {  // a sound playing with no device
    std::string name;
    bool loop = false;
    double left = 0;
  };
  struct Waiting {  // asked for before it was made
    std::string name;
    bool loop = false;
    double gain = 1, pitch = 1;
  };
  struct Made {
    std::string name;
    bool track = false;
    std::vector<std::int16_t> pcm;  // stereo at the device rate
  };

  static void postMix(void* self, Uint8* stream, int len);
  void work(int rate);
  bool take(std::string& name);
  void want(const std::string& name);
  void adopt();
  void startWaiting();
  void letTracksGo();
  void release(Sound& s);
  Mix_Chunk* chunkFor(const std::string& name, double pitch);
  void start(const std::string& name, bool loop, double gain, double pitch);

  bool device_ = false;
  bool audioInit_ = false;
  int rate_ = 44100;

  // The game's thread only.
  std::set<std::string> known_;
  std::set<std::string> named_;  // named ahead by the last prepare
  std::map<std::string, Sound> sounds_;
  std::array<std::string, kChannels> channel_;  // which sound each mixer channel plays
  std::vector<Voice> voices_;
  std::vector<Waiting> waiting_;

  std::vector<std::thread> workers_;
  Maker make_;             // fixed once the workers run
  std::set<std::string> long_;  // fixed once the workers run
  mutable std::mutex mu_;  // guards what follows
  std::condition_variable work_;
  bool quit_ = false;
  std::deque<std::string> asked_;  // asked for by play, first asked first
  std::deque<std::string> ahead_;  // named ahead, in the order named
  std::set<std::string> inHand_;   // queued, being made or made and not yet taken in
  int making_ = 0;
  bool makingLong_ = false;
  std::vector<Made> done_;
  OutputTap tap_;
};

}  // namespace tovik::sdl
