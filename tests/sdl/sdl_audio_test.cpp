// Sound: synthesised in the background when wanted, played by name, with or without an audio
// device; tracks let go once they have stopped a while.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace tovik::sdl {
namespace {

synth::SoundBuffer tone(double seconds, bool music = false) {
  synth::SoundBuffer b;
  b.music = music;
  b.samples.assign(static_cast<std::size_t>(seconds * b.sampleRate) * 2, 1000);
  return b;
}

// A maker whose sounds are ready only once released.
struct Gate {
  std::mutex m;
  std::condition_variable cv;
  bool open = false;
  void release() {
    {
      std::lock_guard<std::mutex> l(m);
      open = true;
    }
    cv.notify_all();
  }
  void wait() {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return open; });
  }
};

// How many times each sound was made (by several workers at once).
struct Made {
  std::mutex m;
  std::map<std::string, int> times;
  void add(const std::string& name) {
    std::lock_guard<std::mutex> l(m);
    ++times[name];
  }
  int of(const std::string& name) {
    std::lock_guard<std::mutex> l(m);
    return times.count(name) ? times[name] : 0;
  }
};

SdlAudio::Maker maker(Gate* gate = nullptr, Made* made = nullptr) {
  return [gate, made](const std::string& name, int) {
    if (gate) gate->wait();
    if (made) made->add(name);
    if (name == "Soundtrack1") return tone(1.0, true);
    if (name == "Soundping" || name == "Soundpong") return tone(0.1);
    return synth::SoundBuffer{};
  };
}

// The sounds there are, every one of them made ahead.
void makeAll(SdlAudio& a, const std::vector<std::string>& names, SdlAudio::Maker make) {
  a.setSounds(names, std::move(make));
  a.prepare(names);
}

void waitReady(SdlAudio& a) {
  for (int i = 0; i < 500 && !a.allReady(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(a.allReady());
  a.frameTick();
}

// Both ways the game can run: a (dummy) device, and none at all.
class SoundBothWays : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override { audio_ = std::make_unique<SdlAudio>(GetParam()); }
  void TearDown() override { audio_.reset(); }
  std::unique_ptr<SdlAudio> audio_;
};

TEST_P(SoundBothWays, OpensAsAsked) { EXPECT_EQ(audio_->hasDevice(), GetParam()); }

TEST_P(SoundBothWays, LoopPlaysUntilStoppedOneShotEnds) {
  makeAll(*audio_, {"Soundping", "Soundtrack1"}, maker());
  waitReady(*audio_);
  audio_->play("Soundtrack1", true, 0.7);
  audio_->play("Soundping", false);
  EXPECT_TRUE(audio_->isPlaying("Soundtrack1"));
  EXPECT_TRUE(audio_->isPlaying("Soundping"));
  EXPECT_EQ(audio_->playing(), (std::vector<std::string>{"Soundping", "Soundtrack1"}));
  // 0.1 s of sound is over after half a second, whichever way time is kept.
  for (int i = 0; i < 30; ++i) {
    audio_->frameTick();
    std::this_thread::sleep_for(std::chrono::milliseconds(17));
  }
  EXPECT_FALSE(audio_->isPlaying("Soundping"));
  EXPECT_TRUE(audio_->isPlaying("Soundtrack1"));
  audio_->stop("Soundtrack1");
  EXPECT_FALSE(audio_->isPlaying("Soundtrack1"));
  EXPECT_TRUE(audio_->playing().empty());
}

TEST_P(SoundBothWays, StopAllSilencesEverything) {
  makeAll(*audio_, {"Soundping", "Soundtrack1"}, maker());
  waitReady(*audio_);
  audio_->play("Soundtrack1", true);
  audio_->play("Soundtrack1", true);
  audio_->play("Soundping", true, 2.0, 1.5);
  audio_->stopAll();
  EXPECT_FALSE(audio_->isPlaying("Soundtrack1"));
  EXPECT_FALSE(audio_->isPlaying("Soundping"));
  EXPECT_TRUE(audio_->playing().empty());
}

// A sound asked for before it is made waits, counted as playing, and starts once made: a loop
// looped, a one-shot once.
TEST_P(SoundBothWays, AskedForBeforeItIsReadyPlaysOnceReady) {
  Gate gate;
  makeAll(*audio_, {"Soundpong", "Soundping", "Soundtrack1"}, maker(&gate));
  audio_->play("Soundping", true, 0.5);
  audio_->play("Soundpong", false);
  audio_->setGain("Soundping", 0.4);
  EXPECT_TRUE(audio_->isPlaying("Soundping"));
  EXPECT_TRUE(audio_->isPlaying("Soundpong"));
  EXPECT_EQ(audio_->playing(), (std::vector<std::string>{"Soundping", "Soundpong"}));
  gate.release();
  waitReady(*audio_);
  EXPECT_TRUE(audio_->isPlaying("Soundping"));
  EXPECT_TRUE(audio_->isPlaying("Soundpong"));
  EXPECT_FALSE(audio_->isPlaying("Soundtrack1")) << "made, never asked for";
  // Half a second on, the 0.1 s loop still goes round and the one-shot is over.
  for (int i = 0; i < 30; ++i) {
    audio_->frameTick();
    std::this_thread::sleep_for(std::chrono::milliseconds(17));
  }
  EXPECT_TRUE(audio_->isPlaying("Soundping"));
  EXPECT_FALSE(audio_->isPlaying("Soundpong"));
}

TEST_P(SoundBothWays, AWaitingSoundStoppedNeverStarts) {
  Gate gate;
  makeAll(*audio_, {"Soundping", "Soundtrack1"}, maker(&gate));
  audio_->play("Soundtrack1", true);
  audio_->play("Soundping", false);
  audio_->stop("Soundping");
  EXPECT_FALSE(audio_->isPlaying("Soundping"));
  EXPECT_TRUE(audio_->isPlaying("Soundtrack1")) << "only the one stopped";
  audio_->stopAll();
  EXPECT_FALSE(audio_->isPlaying("Soundtrack1"));
  gate.release();
  waitReady(*audio_);
  audio_->frameTick();
  EXPECT_TRUE(audio_->playing().empty());
}

TEST_P(SoundBothWays, UnknownAndEmptySoundsAreQuiet) {
  makeAll(*audio_, {"Soundnothing"}, maker());
  waitReady(*audio_);
  audio_->play("Soundnothing", false);
  audio_->play("Soundnothing", true);
  audio_->play("Soundnever", false);
  audio_->play("Soundnever", true);  // never to be made: nothing waits for it
  audio_->setGain("Soundnever", 0.3);
  audio_->stop("Soundnever");
  EXPECT_FALSE(audio_->isPlaying("Soundnothing"));
  EXPECT_FALSE(audio_->isPlaying("Soundnever"));
  EXPECT_TRUE(audio_->playing().empty());
}

TEST_P(SoundBothWays, ClosesWhileStillSynthesising) {
  Gate gate;
  makeAll(*audio_, {"Soundping", "Soundtrack1"}, maker(&gate));
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gate.release();
  });
  audio_.reset();  // joins the worker, which stops after the sound it is on
  opener.join();
  SUCCEED();
}

TEST_P(SoundBothWays, NothingIsMadeUntilItIsWanted) {
  Made made;
  audio_->setSounds({"Soundping", "Soundpong", "Soundtrack1"}, maker(nullptr, &made));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(audio_->allReady());
  EXPECT_TRUE(audio_->resident().empty());
  audio_->play("Soundping", false);
  EXPECT_TRUE(audio_->isPlaying("Soundping")) << "waits, counted as playing";
  waitReady(*audio_);
  EXPECT_EQ(audio_->resident(), std::vector<std::string>{"Soundping"});
  audio_->prepare({"Soundtrack1", "Soundnever"});
  waitReady(*audio_);
  EXPECT_EQ(audio_->resident(), (std::vector<std::string>{"Soundping", "Soundtrack1"}));
  EXPECT_FALSE(audio_->isPlaying("Soundtrack1")) << "made ahead, not played";
  EXPECT_EQ(made.of("Soundping"), 1);
  EXPECT_EQ(made.of("Soundtrack1"), 1);
  EXPECT_EQ(made.of("Soundpong"), 0);
  // 0.1 s and 1 s of 16-bit stereo at 44.1 kHz.
  EXPECT_EQ(audio_->residentBytes(), (4410u + 44100u) * 2 * 2);
}

// A track stays while it plays or is named ahead, goes a while after it is neither, and is made
// again when it is wanted again; a short sound stays once made.
TEST_P(SoundBothWays, ATrackIsLetGoAWhileAfterItStopsAndMadeAgainWhenWanted) {
  Made made;
  audio_->setSounds({"Soundping", "Soundtrack1"}, maker(nullptr, &made));
  auto ticks = [&](int n) {
    for (int i = 0; i < n; ++i) audio_->frameTick();
  };
  auto kept = [&](const std::string& n) {
    std::vector<std::string> r = audio_->resident();
    return std::find(r.begin(), r.end(), n) != r.end();
  };
  audio_->play("Soundtrack1", true);
  audio_->play("Soundping", false);
  waitReady(*audio_);
  ticks(2 * SdlAudio::kTrackLingerFrames);
  EXPECT_TRUE(kept("Soundtrack1")) << "a playing track stays";
  EXPECT_TRUE(audio_->isPlaying("Soundtrack1"));

  audio_->stop("Soundtrack1");
  ticks(SdlAudio::kTrackLingerFrames - 1);
  EXPECT_TRUE(kept("Soundtrack1")) << "let go too soon";
  ticks(1);
  EXPECT_FALSE(kept("Soundtrack1"));
  EXPECT_FALSE(audio_->ready("Soundtrack1"));
  EXPECT_TRUE(kept("Soundping")) << "a short sound stays";
  EXPECT_EQ(audio_->residentBytes(), 4410u * 2 * 2);

  audio_->play("Soundtrack1", true);
  EXPECT_TRUE(audio_->isPlaying("Soundtrack1")) << "waits, counted as playing";
  waitReady(*audio_);
  EXPECT_TRUE(audio_->isPlaying("Soundtrack1"));
  EXPECT_EQ(made.of("Soundtrack1"), 2);

  // Named ahead, it stays however long it is not played; no longer named, it goes.
  audio_->stop("Soundtrack1");
  audio_->prepare({"Soundtrack1"});
  ticks(2 * SdlAudio::kTrackLingerFrames);
  EXPECT_TRUE(kept("Soundtrack1"));
  audio_->prepare({});
  ticks(SdlAudio::kTrackLingerFrames);
  EXPECT_FALSE(kept("Soundtrack1"));
  EXPECT_EQ(made.of("Soundtrack1"), 2) << "named while made: not made again";
  EXPECT_EQ(made.of("Soundping"), 1);
}

INSTANTIATE_TEST_SUITE_P(Device, SoundBothWays, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? "WithDevice" : "Silent"; });

TEST(SoundGain, LouderThanFullIsFull) {
  struct Case {
    double gain;
    int volume;
  };
  for (Case c : {Case{1, MIX_MAX_VOLUME}, Case{2.5, MIX_MAX_VOLUME}, Case{0.5, 64}, Case{0.7, 90}, Case{0, 0},
                 Case{-1, 0}, Case{std::nan(""), 0}})
    EXPECT_EQ(SdlAudio::volumeOf(c.gain), c.volume) << c.gain;
}

TEST(SoundPitch, ResamplingChangesLengthAndKeepsTheWave) {
  // A ramp: left 0, 100, 200, ...; right the negative.
  std::vector<std::int16_t> ramp;
  for (int i = 0; i < 100; ++i) {
    ramp.push_back(static_cast<std::int16_t>(i * 100));
    ramp.push_back(static_cast<std::int16_t>(-i * 100));
  }
  auto up = SdlAudio::resample(ramp, 2.0);
  ASSERT_EQ(up.size(), 100u);  // 50 frames
  EXPECT_EQ(up[2], 200);       // frame 1 is source frame 2
  EXPECT_EQ(up[3], -200);
  auto down = SdlAudio::resample(ramp, 0.5);
  ASSERT_EQ(down.size(), 400u);
  EXPECT_EQ(down[2], 50);  // halfway between frames 0 and 1
  EXPECT_EQ(down.back(), -9900);  // the end holds the last frame, no reading past it
  EXPECT_TRUE(SdlAudio::resample({}, 1.5).empty());
  EXPECT_TRUE(SdlAudio::resample(ramp, 0).empty());
}

}  // namespace
}  // namespace tovik::sdl
