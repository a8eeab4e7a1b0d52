#pragma once
// The test world: the whole game (or an empty runtime) on the headless backend, with a fresh save
// folder, the data folder, a fake clock and a seeded generator. A failing test keeps its save
// folder and prints where it is.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/value.h"
#include "platform/world.h"
#include "support/scratch_dir.h"

namespace tovik::test {

struct TestWorldOptions {
  std::uint64_t seed = 12345;
  double clockStart = 0;        // 0: 2027-01-01 12:00 local time
  bool dev = false;
  bool installGame = true;      // false: an empty runtime for the platform's own tests
  bool start = true;            // start the game (the first screen of the start-up order)
  // Settings stored before the game starts: {section, key, value}.
  std::vector<std::tuple<std::string, std::string, Value>> settings;
  // Files put into the save folder before the game starts: {name, bytes}.
  std::vector<std::pair<std::string, std::string>> files;
  // Runs before the game starts (after settings and files are in place).
  std::function<void(Host&)> beforeStart;
};

class TestWorld {
public:
  explicit TestWorld(TestWorldOptions opt = {});
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  Host& host() { return *host_; }
  World& world() { return host_->world(); }
  Storage& storage() { return host_->storage(); }
  FakeClock& clock() { return *host_->fakeClock(); }
  HeadlessAudio& audio() { return *host_->headlessAudio(); }
  RecordingCanvas& canvas() { return host_->canvas(); }
  Device& device() { return host_->device(); }
  Globals& globals() { return world().globals(); }
  const std::filesystem::path& saveDir() const { return dir_.path(); }

  // Quits and starts the game again on the same save folder (a new run of the binary).
  void restart();

  void run(int frames = 1);
  // Runs until pred holds (checked after each frame); false when max frames passed without it.
  bool runUntil(int maxFrames, const std::function<bool()>& pred);
  bool runUntilScreen(const std::string& screen, int maxFrames = 2000);
  std::string currentScreen() const { return host_->world().currentScreen(); }

  // Pointer helpers: each delivers its events in one frame (and runs it).
  void tap(double x, double y);
  // Taps the centre of the hit area of the index-th live component of a kind; false when none.
  bool tapOn(const std::string& kind, int index = 0);
  void press(double x, double y);
  void move(double x, double y);
  void release(double x, double y);
  // Press at from, hold for holdFrames, move to `to` in steps, release there.
  void drag(Point from, Point to, int holdFrames = 12, int steps = 6);

  // What the last frame drew and what plays now.
  std::vector<std::string> texts() const;
  bool drewText(const std::string& s) const { return host_->canvas().drewText(s); }
  bool drewSprite(const std::string& s) const { return host_->canvas().drewSprite(s); }
  bool playing(const std::string& sound) const { return host_->audio().isPlaying(sound); }

  template <class T>
  T* first() const { return host_->world().first<T>(); }
  Component* first(const std::string& kind) const { return host_->world().first(kind); }
  int count(const std::string& kind) const { return host_->world().count(kind); }

  bool fileExists(const std::string& name) const { return std::filesystem::exists(dir_.path() / name); }
  std::string fileText(const std::string& name) const;

private:
  void boot();
  TestWorldOptions opt_;
  ScratchDir dir_;
  std::unique_ptr<Host> host_;
};

// A kind made of lambdas, for runtime tests that need a component with a given behaviour.
struct Probe : Component {
  std::function<void(Probe&)> create, step, destroyed;
  std::function<void(Probe&, int)> timerFn;
  std::function<void(Probe&, Point)> tapFn, pressFn, holdFn, releaseFn, releaseAnyFn;
  void onCreate() override { if (create) create(*this); }
  void onStep() override { if (step) step(*this); }
  void onDestroy() override { if (destroyed) destroyed(*this); }
  void onTimer(int k) override { if (timerFn) timerFn(*this, k); }
  void onTap(Point p) override { if (tapFn) tapFn(*this, p); }
  void onPress(Point p) override { if (pressFn) pressFn(*this, p); }
  void onHold(Point p) override { if (holdFn) holdFn(*this, p); }
  void onRelease(Point p) override { if (releaseFn) releaseFn(*this, p); }
  void onReleaseAnywhere(Point p) override { if (releaseAnyFn) releaseAnyFn(*this, p); }
};

}  // namespace tovik::test
