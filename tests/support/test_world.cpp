#include "support/test_world.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>

#include "game/game.h"

namespace tovik::test {

namespace {

std::filesystem::path freshDir() {
  static int counter = 0;
  std::string name = "tovik-world";
  if (auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
    name += std::string("-") + info->test_suite_name() + "-" + info->name();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
  name += "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::filesystem::path dataDir() {
  if (const char* env = std::getenv("TOVIK_DATA_DIR"); env && *env) return env;
  return TOVIK_SOURCE_DATA_DIR;
}

}  // namespace

TestWorld::TestWorld(TestWorldOptions opt) : opt_(std::move(opt)), dir_(freshDir()) {
  {
    Storage s(dir_, dataDir());
    for (const auto& [section, key, value] : opt_.settings) {
      if (value.isText())
        s.writeText(section, key, value.text());
      else
        s.writeNumber(section, key, value.num());
    }
    for (const auto& [name, bytes] : opt_.files) {
      std::ofstream out(dir_ / name, std::ios::binary);
      out << bytes;
    }
  }
  boot();
}

void TestWorld::boot() {
  HostOptions ho;
  ho.saveDir = dir_;
  ho.dataDir = dataDir();
  ho.seed = opt_.seed;
  ho.fakeClock = opt_.clockStart != 0 ? opt_.clockStart : due::fromParts(2027, 1, 1, 12, 0, 0);
  ho.dev = opt_.dev;
  host_ = std::make_unique<Host>(ho);
  if (opt_.installGame) installGame(*host_, GameOptions{opt_.dev});
  if (opt_.beforeStart) opt_.beforeStart(*host_);
  if (opt_.start) host_->world().start();
}

TestWorld::~TestWorld() {
  double now = host_ && host_->fakeClock() ? host_->fakeClock()->now() : 0;
  (void)now;
  host_.reset();
  auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  bool failed = info && info->result() && info->result()->Failed();
  if (failed) {
    std::cerr << "[ test world ] save folder kept: " << dir_ << "\n";
  } else {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

void TestWorld::restart() {
  double now = host_->fakeClock()->now();
  host_.reset();
  opt_.clockStart = now;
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
  for (int i = 1; i <= steps; ++i)
    move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
  release(to.x, to.y);
}

std::vector<std::string> TestWorld::texts() const {
  std::vector<std::string> out;
  for (const auto& t : host_->canvas().texts()) out.push_back(t.text);
  return out;
}

std::string TestWorld::fileText(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace tovik::test
