// Every sound of the game, played the way the game plays it, reaches the mixed output of the
// sound device, and leaves it once stopped; with the music switched off no track is heard; a fresh
// start is heard from its first jingle on. The output is read back as the mixer hands it to the
// (dummy) device, in real time.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "platform/host.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/synth/synth.h"
#include "sdl_fixture.h"
#include "shell/sound/sound.h"
#include "shell/sound/soundcontrol.h"
#include "sound/catalogue.h"
#include "sound/sounds.h"

namespace tovik::sdl {
namespace {

using Clock = std::chrono::steady_clock;

// About -40 dB below full scale: every sound is well above it from its first quarter second on.
constexpr double kHeardRms = 300;
constexpr double kListen = 0.2;  // seconds of real time a sound is heard for
constexpr double kQuiet = 0.08;

struct Level {
  double rms = 0;
  int peak = 0;
  std::size_t samples = 0;
};

// Sums what the mixer sends out; fed on the sound thread, read on the test's.
class Meter {
public:
  void add(const std::int16_t* s, std::size_t n) {
    std::lock_guard<std::mutex> l(m_);
    for (std::size_t i = 0; i < n; ++i) {
      sumSq_ += static_cast<double>(s[i]) * s[i];
      peak_ = std::max(peak_, std::abs(static_cast<int>(s[i])));
    }
    count_ += n;
  }
  Level take() {
    std::lock_guard<std::mutex> l(m_);
    Level out{count_ ? std::sqrt(sumSq_ / static_cast<double>(count_)) : 0.0, peak_, count_};
    sumSq_ = 0;
    peak_ = 0;
    count_ = 0;
    return out;
  }

private:
  std::mutex m_;
  double sumSq_ = 0;
  int peak_ = 0;
  std::size_t count_ = 0;
};

bool isMenuTrack(const std::string& n) {
  return std::find(std::begin(sound::kMenuTrackNames), std::end(sound::kMenuTrackNames), n) !=
         std::end(sound::kMenuTrackNames);
}

bool isJingle(const std::string& n) {
  return std::find(std::begin(sound::kJingleNames), std::end(sound::kJingleNames), n) != std::end(sound::kJingleNames);
}

// Runs game frames at about 60 a second for this much real time and says what came out.
// On a busy machine the sound thread may fall behind: listen on (up to a few seconds) until at
// least 3/4 of the asked-for time has come out of the mixer, so no verdict rests on no output.
Level listenTo(Meter& meter, World& world, double seconds) {
  meter.take();
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration<double>(seconds);
  const auto latest = start + std::chrono::seconds(5);
  const double wanted = 0.75 * seconds * 44100 * 2;
  Level sum;
  double sumSq = 0;
  while (Clock::now() < latest) {
    world.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    Level part = meter.take();
    sumSq += part.rms * part.rms * static_cast<double>(part.samples);
    sum.samples += part.samples;
    sum.peak = std::max(sum.peak, part.peak);
    if (Clock::now() >= end && static_cast<double>(sum.samples) >= wanted) break;
  }
  sum.rms = sum.samples ? std::sqrt(sumSq / static_cast<double>(sum.samples)) : 0.0;
  return sum;
}

// A game on the sound device as the desktop runs it, on a fresh save folder: a first run.
std::unique_ptr<Host> freshGame(SdlAudio* audio, const std::filesystem::path& dir) {
  HostOptions ho;
  ho.saveDir = dir / "save";
  ho.dataDir = testing::dataDir();
  ho.seed = 11;
  ho.fakeClock = 1.8e9;
  ho.audio = audio;
  auto host = std::make_unique<Host>(ho);
  installGame(*host, GameOptions{});
  host->world().start();
  return host;
}

class SoundMix : public ::testing::Test {
protected:
  // One device for the whole suite: what one test has made, the next need not make again.
  static void SetUpTestSuite() {
    audio_ = new SdlAudio(true);
    meter_ = new Meter;
    if (!audio_->hasDevice()) return;
    audio_->setOutputTap([](const std::int16_t* s, std::size_t n) { meter_->add(s, n); });
    audio_->setCatalogue(sound::catalogue());
  }
  static void TearDownTestSuite() {
    delete audio_;  // takes the tap away before the meter goes
    delete meter_;
    audio_ = nullptr;
    meter_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(audio_->hasDevice()) << "the dummy audio driver should open";
    dir_ = testing::freshDir("mix");
    host_ = freshGame(audio_, dir_);
    ASSERT_NE(soundControl(host_->world()), nullptr);
  }
  void TearDown() override {
    if (audio_) audio_->stopAll();
    host_.reset();
    std::error_code ec;
    if (!HasFailure()) std::filesystem::remove_all(dir_, ec);
  }

  World& world() { return host_->world(); }
  SoundControl& control() { return *soundControl(world()); }
  std::vector<std::string> playing() { return audio_->playing(); }

  Level listen(double seconds) { return listenTo(*meter_, world(), seconds); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world().frame();
  }
  // The controller's operation, asked for as its callers do: one frame ahead.
  void ask(int op) {
    control().arm(op, 1);
    frames(1);
  }
  // Taps a button of the game's own kind, made for the purpose.
  void tapNew(const std::string& kind) {
    Component* c = world().create(kind, 0, 0);
    ASSERT_NE(c, nullptr) << kind;
    c->onTap(Point{});
  }
  void flipMusicSwitch() {
    tapNew("soundbutton");
    frames(3);  // the switch saves, then asks for the menu music two frames on
  }
  // Runs the start-up on to its menu track (150 frames after the controller appears); false if
  // none came.
  bool toMenuTrack() {
    for (int i = 0; i < 400; ++i) {
      std::vector<std::string> now = playing();
      if (std::any_of(now.begin(), now.end(), isMenuTrack)) return true;
      frames(1);
    }
    return false;
  }

  // A sound asked for before it is made plays once it is: game frames run on, at about 60 a
  // second, until it is made and taken in.
  void untilMade(const std::string& name) {
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (!audio_->ready(name) && Clock::now() < until) {
      world().frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    ASSERT_TRUE(audio_->ready(name)) << name << " is never made";
    frames(1);
  }

  void expectHeard(const std::string& name, const Level& l) {
    EXPECT_GT(l.samples, 0u) << name << ": the mixer did not run";
    EXPECT_GT(l.rms, kHeardRms) << name << " is not heard (peak " << l.peak << ")";
  }
  void expectQuiet(const std::string& what) {
    Level l = listen(kQuiet);
    EXPECT_GT(l.samples, 0u) << what << ": the mixer did not run";
    EXPECT_EQ(l.peak, 0) << what << " still sounds (rms " << l.rms << ")";
    EXPECT_TRUE(playing().empty()) << what << ": " << ::testing::PrintToString(playing());
  }

  void startMenuTrack(const std::string& n) {
    // The controller picks one of four at random: ask until it picks this one.
    for (int i = 0; i < 200 && playing() != std::vector<std::string>{n}; ++i) ask(SoundControl::kPlayMenuMusic);
  }
  void startMatchTrack(bool final) {
    world().globals().set("final", Value(final ? 1 : 0));
    ask(SoundControl::kPlayMatchMusic);
  }
  // A music track stops when the music is switched off, and does not come back when asked for
  // while it is off; switching on again starts a menu track.
  void musicOffAndOn(const std::string& n, int op) {
    flipMusicSwitch();
    ASSERT_FALSE(control().music);
    expectQuiet(n + " with the music switched off");
    ask(op);
    expectQuiet(n + " asked for with the music off");
    flipMusicSwitch();
    ASSERT_TRUE(control().music);
    std::vector<std::string> now = playing();
    EXPECT_TRUE(now.size() == 1 && isMenuTrack(now[0])) << ::testing::PrintToString(now);
    audio_->stopAll();
  }

  static SdlAudio* audio_;
  static Meter* meter_;
  std::filesystem::path dir_;
  std::unique_ptr<Host> host_;
};

SdlAudio* SoundMix::audio_ = nullptr;
Meter* SoundMix::meter_ = nullptr;

TEST_F(SoundMix, StartUpJingleIsHeardThenAMenuTrackInstead) {
  std::vector<std::string> now = playing();
  ASSERT_EQ(now.size(), 1u) << ::testing::PrintToString(now);
  EXPECT_EQ(now[0].rfind("Soundopening", 0), 0u) << now[0];
  untilMade(now[0]);
  expectHeard(now[0], listen(kListen));
  ASSERT_TRUE(toMenuTrack());
  now = playing();
  ASSERT_EQ(now.size(), 1u) << "the jingle goes when the music comes: " << ::testing::PrintToString(now);
  untilMade(now[0]);
  expectHeard(now[0], listen(kListen));
}

// Each sound started and stopped the way the game does it. Everything not listed is an effect,
// played once by the effects rule and stopped by name.
TEST_F(SoundMix, EverySoundIsHeardWhilePlayingAndNotOnceStopped) {
  struct Played {
    std::function<void()> start, stop;
  };
  auto menu = [this](const std::string& n) {
    return Played{[this, n] { startMenuTrack(n); }, [this, n] { musicOffAndOn(n, SoundControl::kPlayMenuMusic); }};
  };
  auto match = [this](const std::string& n, bool final) {
    return Played{[this, final] { startMatchTrack(final); },
                  [this, n] { musicOffAndOn(n, SoundControl::kPlayMatchMusic); }};
  };
  auto button = [this](const std::string& n, const std::string& kind) {
    return Played{[this, kind] { tapNew(kind); }, [this, n] { audio_->stop(n); }};
  };
  const std::map<std::string, Played> special = {
      {"Soundtrack1", menu("Soundtrack1")},
      {"Soundtrack2", menu("Soundtrack2")},
      {"Soundtrack3", menu("Soundtrack3")},
      {"Soundtrack4", menu("Soundtrack4")},
      {"SoundtrackMatch", match("SoundtrackMatch", false)},
      {"SoundtrackFinal", match("SoundtrackFinal", true)},
      {"Soundcrowdmur",
       {[this] { ask(SoundControl::kPlayCrowdSound); }, [this] { ask(SoundControl::kStopCrowdSound); }}},
      // The shoot-out loops its own music.
      {"SoundtrackPenalties",
       {[this] { world().svc().audio->play("SoundtrackPenalties", true, 1.0); },
        [this] { audio_->stop("SoundtrackPenalties"); }}},
      {"Soundopening_1", button("Soundopening_1", "sound1")},
      {"Soundopening_3", button("Soundopening_3", "sound3")},
  };
  std::vector<std::string> names;
  for (const auto& r : sound::catalogue()) names.push_back(r.name);
  for (const auto& [n, way] : special)
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n << " is not a sound of the game";

  ASSERT_TRUE(toMenuTrack());
  audio_->stopAll();
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    auto it = special.find(n);
    if (it != special.end())
      it->second.start();
    else
      playEffect(world(), n);
    ASSERT_EQ(playing(), std::vector<std::string>{n});
    untilMade(n);
    ASSERT_EQ(playing(), std::vector<std::string>{n});
    expectHeard(n, listen(kListen));
    if (it != special.end())
      it->second.stop();
    else
      audio_->stop(n);
    expectQuiet(n + " once stopped");
  }
}

// A first run on a device that has made nothing yet: the jingle the game asks for at once counts
// as playing while it is made, is heard a few frames after it is ready, and the menu track, made
// while the jingle plays and before anything else, follows it.
TEST(SoundFirstRun, TheFirstJingleIsHeardThenAMenuTrack) {
  const auto t0 = Clock::now();
  Meter meter;
  auto audio = std::make_unique<SdlAudio>(true);
  ASSERT_TRUE(audio->hasDevice()) << "the dummy audio driver should open";
  audio->setOutputTap([&meter](const std::int16_t* s, std::size_t n) { meter.add(s, n); });
  const std::filesystem::path dir = testing::freshDir("firstrun");
  std::unique_ptr<Host> host = freshGame(audio.get(), dir);
  World& world = host->world();
  const std::vector<std::string> first = audio->playing();
  ASSERT_EQ(first.size(), 1u) << ::testing::PrintToString(first);
  const std::string jingle = first[0];
  ASSERT_TRUE(isJingle(jingle)) << jingle;

  // The jingle is made on its own thread. How long that takes depends on the machine (a sanitizer
  // build under load is many times slower), so the world waits for it here rather than counting
  // frames against it; the start-up benchmark measures the time.
  for (auto until = Clock::now() + std::chrono::seconds(60); !audio->ready(jingle) && Clock::now() < until;)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const double madeAfter = std::chrono::duration<double>(Clock::now() - t0).count();
  ASSERT_TRUE(audio->ready(jingle)) << jingle << " is not made within 60 s";

  // Frames at 60 a second in real time, as the desktop runs them, until the jingle comes out (the
  // menu music would take its place).
  int frame = 0, readyAt = -1, heardAt = -1;
  while (heardAt < 0 && frame < SoundControl::kMenuMusicDelay - 1) {
    if (readyAt < 0 && audio->ready(jingle)) readyAt = frame;
    world.frame();
    ++frame;
    ASSERT_EQ(audio->playing(), std::vector<std::string>{jingle}) << "frame " << frame;
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    if (meter.take().rms > kHeardRms) heardAt = frame;
  }
  const double firstJingle = std::chrono::duration<double>(Clock::now() - t0).count();
  ASSERT_GE(heardAt, 0) << jingle << " is not heard before the menu music (made by frame " << readyAt << ")";
  EXPECT_GE(readyAt, 0);
  // The dummy device pulls its buffers on its own clock; half a second covers a loaded machine.
  EXPECT_LE(heardAt - readyAt, 30) << "heard " << heardAt - readyAt << " frames after it was made";
  std::cout << "first jingle " << jingle << " made " << madeAfter * 1000 << " ms and heard " << firstJingle * 1000
            << " ms after start (heard in frame " << heardAt << ")\n";
  RecordProperty("first_jingle_ms", static_cast<int>(firstJingle * 1000));
  Level l = listenTo(meter, world, kListen);
  EXPECT_GT(l.rms, kHeardRms) << jingle << " stops short";

  // Then a menu track takes over. It was picked with the jingle and made while the jingle played,
  // and nothing else was made before it.
  auto menuTrackPlays = [&] {
    std::vector<std::string> p = audio->playing();
    return std::any_of(p.begin(), p.end(), isMenuTrack);
  };
  std::vector<std::string> madeBefore;
  for (int i = 0; i < 400 && !menuTrackPlays(); ++i) {
    madeBefore = audio->resident();
    world.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  const std::vector<std::string> now = audio->playing();
  ASSERT_EQ(now.size(), 1u) << ::testing::PrintToString(now);
  ASSERT_TRUE(isMenuTrack(now[0])) << now[0];
  // Normally made while the jingle played; on a slow machine it may still be on its way, and then
  // it must come without any other track made first.
  if (!audio->ready(now[0])) {
    std::cout << now[0] << " was not made while the jingle played\n";
    for (auto until = Clock::now() + std::chrono::seconds(60); !audio->ready(now[0]) && Clock::now() < until;) {
      madeBefore = audio->resident();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  EXPECT_TRUE(audio->ready(now[0])) << now[0] << " is not made within 60 s";
  for (const auto& n : madeBefore)
    EXPECT_TRUE(n == jingle || n == now[0]) << n << " was made before the menu track";
  bool heard = false;
  for (auto until = Clock::now() + std::chrono::seconds(30); !heard && Clock::now() < until;)
    heard = listenTo(meter, world, kListen).rms > kHeardRms;
  EXPECT_TRUE(heard) << now[0] << " is never heard";
  EXPECT_EQ(audio->playing(), now);
  host.reset();
  audio.reset();
  std::error_code ec;
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir, ec);
}

// What is named ahead is made in the order named, except that a sound asked for before it is
// made is made next; naming again drops what is no longer named and not yet begun. Each maker
// call waits for a turn, so what is being made is seen exactly.
TEST(SoundSynthesis, MadeInTheOrderNamedAndWhatIsAskedForNext) {
  struct Turns {
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> entered;
    int turns = 0;
    void give(int n) {
      {
        std::lock_guard<std::mutex> l(m);
        turns += n;
      }
      cv.notify_all();
    }
    bool waitEntered(std::size_t n) {
      std::unique_lock<std::mutex> l(m);
      return cv.wait_for(l, std::chrono::seconds(10), [&] { return entered.size() >= n; });
    }
  } turns;
  SdlAudio::Maker make = [&turns](const std::string& name, int) {
    std::unique_lock<std::mutex> l(turns.m);
    turns.entered.push_back(name);
    turns.cv.notify_all();
    turns.cv.wait(l, [&] { return turns.turns > 0; });
    --turns.turns;
    synth::SoundBuffer b;
    b.samples.assign(44100, 500);  // half a second: still playing a frame after it starts
    return b;
  };
  std::vector<std::string> names;
  for (int i = 0; i < 12; ++i) names.push_back("Soundfx" + std::to_string(i));
  const auto workers = static_cast<std::size_t>(SdlAudio::workerCount());
  ASSERT_LT(workers + 2, names.size());
  auto audio = std::make_unique<SdlAudio>(false);
  struct OpenUp {  // the workers finish before the audio joins them, whatever fails
    Turns& t;
    ~OpenUp() { t.give(1000); }
  } openUp{turns};
  audio->setSounds(names, make);
  audio->prepare(names);

  ASSERT_TRUE(turns.waitEntered(workers));
  {
    std::lock_guard<std::mutex> l(turns.m);
    EXPECT_EQ(std::set<std::string>(turns.entered.begin(), turns.entered.end()),
              std::set<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(workers)));
  }
  audio->play(names.back(), false);
  EXPECT_TRUE(audio->isPlaying(names.back())) << "waits, counted as playing";
  turns.give(1);
  ASSERT_TRUE(turns.waitEntered(workers + 1));
  turns.give(1);
  ASSERT_TRUE(turns.waitEntered(workers + 2));
  {
    std::lock_guard<std::mutex> l(turns.m);
    EXPECT_EQ(turns.entered[workers], names.back()) << "what is asked for is made next";
    EXPECT_EQ(turns.entered[workers + 1], names[workers]) << "then the queue goes on in its order";
  }
  // Every worker is inside the maker now: nothing more is begun until a turn is given.
  const std::vector<std::string> later = {names[names.size() - 2], names[names.size() - 3]};
  audio->prepare(later);
  turns.give(1000);
  for (int i = 0; i < 1000 && !audio->allReady(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(audio->allReady());
  audio->frameTick();
  EXPECT_TRUE(audio->isPlaying(names.back())) << "started once made";
  std::lock_guard<std::mutex> l(turns.m);
  ASSERT_EQ(turns.entered.size(), workers + 4) << ::testing::PrintToString(turns.entered);
  const auto begunLater = turns.entered.begin() + static_cast<std::ptrdiff_t>(workers + 2);
  EXPECT_EQ(std::set<std::string>(begunLater, turns.entered.end()),
            std::set<std::string>(later.begin(), later.end()));
}

TEST(SoundSynthesis, WorkersShareTheQueueAndMakeEachSoundOnce) {
  std::mutex m;
  std::condition_variable cv;
  std::map<std::string, int> made;
  int inside = 0, most = 0;
  SdlAudio::Maker make = [&](const std::string& name, int) {
    std::unique_lock<std::mutex> l(m);
    ++made[name];
    most = std::max(most, ++inside);
    cv.notify_all();
    // The first sound waits (a while at most) for a second worker to be making one too.
    if (made.size() == 1) cv.wait_for(l, std::chrono::seconds(5), [&] { return most >= 2; });
    --inside;
    synth::SoundBuffer b;
    b.samples.assign(200, 500);
    return b;
  };
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back("Soundfx" + std::to_string(i));
  SdlAudio audio(false);
  audio.setSounds(names, make);
  audio.prepare(names);
  auto until = Clock::now() + std::chrono::seconds(20);
  while (!audio.allReady() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(audio.allReady());
  audio.frameTick();
  std::lock_guard<std::mutex> l(m);
  EXPECT_GE(most, 2) << "one sound at a time";
  EXPECT_EQ(made.size(), names.size());
  for (const auto& n : names) {
    EXPECT_EQ(made[n], 1) << n;
    EXPECT_TRUE(audio.ready(n)) << n;
  }
}

// Making a track takes tens of megabytes for a moment: one is made at a time, while the short
// sounds go on being made beside it.
TEST(SoundSynthesis, LongSoundsAreMadeOneAtATime) {
  std::mutex m;
  int longNow = 0, mostLong = 0, inside = 0, most = 0;
  std::set<std::string> longOnes;
  for (int i = 0; i < 3; ++i) longOnes.insert("Soundtrack" + std::to_string(i));
  SdlAudio::Maker make = [&](const std::string& name, int) {
    const bool isLong = longOnes.count(name) != 0;
    {
      std::lock_guard<std::mutex> l(m);
      most = std::max(most, ++inside);
      if (isLong) mostLong = std::max(mostLong, ++longNow);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(isLong ? 30 : 5));
    {
      std::lock_guard<std::mutex> l(m);
      --inside;
      if (isLong) --longNow;
    }
    synth::SoundBuffer b;
    b.samples.assign(200, 500);
    return b;
  };
  std::vector<std::string> names(longOnes.begin(), longOnes.end());
  for (int i = 0; i < 6; ++i) names.push_back("Soundfx" + std::to_string(i));
  SdlAudio audio(false);
  audio.setSounds(names, make, longOnes);
  audio.prepare(names);
  auto until = Clock::now() + std::chrono::seconds(20);
  while (!audio.allReady() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(audio.allReady());
  audio.frameTick();
  EXPECT_EQ(audio.resident().size(), names.size());
  std::lock_guard<std::mutex> l(m);
  EXPECT_EQ(mostLong, 1);
  EXPECT_GE(most, 2) << "the short sounds wait for the long ones";
}

}  // namespace
}  // namespace tovik::sdl
