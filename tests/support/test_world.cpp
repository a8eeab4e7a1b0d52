/*
 * Runs the game on a scratch save folder with a clock the test controls. The constructor puts
 * settings and files into the folder, then boot() builds the host on it and starts the world.
 * restart() boots again on the same folder, so only what was stored survives. The input helpers
 * send pointer events and run the frames that let the game react.
 */
#include "support/test_world.h"

#include <fstream>
#include <sstream>

#include "game/game.h"
#include "support/data_dir.h"

namespace tovik::test {

TestWorld::TestWorld(TestWorldOptions opt) : opt_(std::move(opt)) {
  {
    // The block closes this storage before boot() opens a host on the same folder.
    Storage s(dir_.path(), dataDir());
    for (const auto& [section, key, value] : opt_.settings) {
      if (value.isText())
        s.writeText(section, key, value.text());
      else
        s.writeNumber(section, key, value.num());
    }
    // Written after the settings, so a file given under the same name as one of theirs replaces
    // it.
    for (const auto& [name, bytes] : opt_.files) {
      std::ofstream out(dir_.path() / name, std::ios::binary);
      out << bytes;
    }
  }
  boot();
}

void TestWorld::boot() {
  HostOptions ho;
  ho.saveDir = dir_.path();
  ho.dataDir = dataDir();
  ho.seed = opt_.seed;
  // A clockStart of 0 means unset and gives a fixed noon, so results do not depend on the day of
  // the run.
  ho.fakeClock = opt_.clockStart != 0 ? opt_.clockStart : due::fromParts(2027, 1, 1, 12, 0, 0);
  ho.dev = opt_.dev;
  host_ = std::make_unique<Host>(ho);
  // A misspelt kind or screen fails the test, whatever the build type.
  host_->world().setNameCheck(NameCheck::Throw);
  if (opt_.installGame) installGame(*host_, GameOptions{opt_.dev});
  // Runs once storage and the player database can be reached but before the world starts, so a
  // club saved here is there when the game starts.
  if (opt_.beforeStart) opt_.beforeStart(*host_);
  if (opt_.start) host_->world().start();
}

// The game goes before its save folder does.
TestWorld::~TestWorld() { host_.reset(); }

void TestWorld::restart() {
  // The clock belongs to the host, so its time is read before the host goes.
  double now = host_->fakeClock()->now();
  host_.reset();
  opt_.clockStart = now;
  // Left in place, it would write the starting club over what the run has stored.
  opt_.beforeStart = nullptr;
  boot();
}

void TestWorld::run(int frames) {
  for (int i = 0; i < frames; ++i) world().frame();
}

bool TestWorld::runUntil(int maxFrames, const std::function<bool()>& pred) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    world().frame();
  }
  // Checked once more after the last frame, so a condition met by that frame still counts, and 0
  // frames still gives one check.
  return pred();
}

bool TestWorld::runUntilScreen(const std::string& screen, int maxFrames) {
  return runUntil(maxFrames, [&] { return currentScreen() == screen; });
}

void TestWorld::tap(double x, double y) {
  world().pointerPress({x, y});
  world().pointerRelease({x, y});
  run(1);
}

// False means there is no such component; true says only that the tap was sent, not that the
// component reacted.
bool TestWorld::tapOn(const std::string& kind, int index) {
  auto list = world().all(kind);
  if (index < 0 || index >= static_cast<int>(list.size())) return false;
  Point p = list[static_cast<std::size_t>(index)]->hitCentre();
  tap(p.x, p.y);
  return true;
}

void TestWorld::press(double x, double y) {
  world().pointerPress({x, y});
  run(1);
}

void TestWorld::move(double x, double y) {
  world().pointerMove({x, y});
  run(1);
}

void TestWorld::release(double x, double y) {
  world().pointerRelease({x, y});
  run(1);
}

void TestWorld::drag(Point from, Point to, int holdFrames, int steps) {
  press(from.x, from.y);
  run(holdFrames);
  // Starts at 1 so that the last move lands on the target before the release: 4 steps from 0 to
  // 100 go to 25, 50, 75 and 100.
  for (int i = 1; i <= steps; ++i)
    move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
  release(to.x, to.y);
}

std::vector<std::string> TestWorld::texts() const {
  std::vector<std::string> out;
  for (const auto& t : host_->canvas().texts()) out.push_back(t.text);
  return out;
}

// A file that does not exist gives an empty text, just as an empty file does.
std::string TestWorld::fileText(const std::string& name) const {
  std::ifstream in(dir_.path() / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace tovik::test
