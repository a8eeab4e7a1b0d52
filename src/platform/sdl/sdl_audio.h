#pragma once
// Sound over SDL2_mixer. Every sound of the game's catalogue is synthesised at start on a few
// background threads so the window appears at once; a sound asked for before it is made plays as
// soon as it is. With no audio device the game runs silent and every question about sound is still
// answered as if it played.
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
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

  // Opens the audio device; with openDevice false (or no device) it stays silent.
  explicit SdlAudio(bool openDevice = true);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Synthesises the catalogue's sounds in the background, in its order.
  void setCatalogue(const synth::SoundCatalogue& sounds) override;
  // Synthesises these sounds on 2 to 4 background threads, in this order, except that a sound
  // asked for before it is made is made next. The maker is called from several threads at once.
  // Only the first call counts.
  void startSynthesis(std::vector<std::string> names, Maker make);
  bool hasDevice() const { return device_; }
  bool ready(const std::string& name) const;
  // True once every sound asked for has been synthesised (and taken in by frameTick or play).
  bool allReady() const;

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

  static void postMix(void* self, Uint8* stream, int len);
  void work(int rate);
  std::size_t nextToMake();
  void hurry(const std::string& name);
  void adopt();
  void startWaiting();
  Mix_Chunk* chunkFor(const std::string& name, double pitch);
  void start(const std::string& name, bool loop, double gain, double pitch);

  bool device_ = false;
  bool audioInit_ = false;
  int rate_ = 44100;

  std::map<std::string, Sound> sounds_;
  std::array<std::string, kChannels> channel_;  // which sound each mixer channel plays
  std::vector<Voice> voices_;
  std::vector<Waiting> waiting_;

  std::vector<std::thread> workers_;
  bool started_ = false;
  std::vector<std::string> queue_;              // fixed once the workers run
  std::map<std::string, std::size_t> queued_;   // name -> place in queue_; fixed once the workers run
  Maker make_;
  std::atomic<bool> quit_{false};
  mutable std::mutex mu_;  // guards what follows
  std::vector<bool> taken_;        // which of queue_ a worker has taken
  std::size_t cursor_ = 0;         // every sound before it is taken
  std::deque<std::size_t> urgent_;  // places asked for before they were made, first asked first
  std::vector<std::pair<std::string, std::vector<std::int16_t>>> done_;  // stereo at the device rate
  std::size_t asked_ = 0;
  OutputTap tap_;
};

}  // namespace tovik::sdl
