/*
 * Lets a test draw something, run frames and read the resulting pixels back. A test calls open()
 * first, which builds the backend, the art folder and the host, then sets the functions of the one
 * Scene on screen. Running frames steps the world, which calls those functions, and presents each
 * result; shot() then reads back the last frame and near() compares its colours.
 */
#pragma once
// A desktop backend over the offscreen video driver with a host, a tiny art folder of our own and
// a one-screen scene whose drawing each test sets.
#include <SDL.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/component.h"
#include "platform/host.h"
#include "platform/sdl/sdl_backend.h"
#include "support/data_dir.h"

namespace tovik::sdl::testing {

// The generator is seeded once per process and the random suffix keeps tests that run side by side
// out of each other's folders.
inline std::filesystem::path freshDir(const std::string& tag) {
  static std::mt19937_64 rng(std::random_device{}());
  auto p = std::filesystem::temp_directory_path() / ("tovik-sdl-" + tag + "-" + std::to_string(rng() % 1000000000));
  std::filesystem::create_directories(p);
  return p;
}

using tovik::test::dataDir;

// Binary mode keeps line ends as given. The folder must exist already, as a stream does not create
// it.
inline void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// box: 100 x 50, left half blue, right half white. strip: two 40 x 40 frames, yellow then magenta.
inline void writeArt(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  writeFile(dir / "box.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)"
            R"(<rect x="0" y="0" width="50" height="50" fill="#0000ff"/>)"
            R"(<rect x="50" y="0" width="50" height="50" fill="#ffffff"/></svg>)");
  writeFile(dir / "strip.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40" viewBox="0 0 80 40">)"
            R"(<rect x="0" y="0" width="40" height="40" fill="#ffff00"/>)"
            R"(<rect x="40" y="0" width="40" height="40" fill="#ff00ff"/></svg>)");
  // For a strip, width and height describe one frame: 40 here, though the picture is 80 wide.
  writeFile(dir / "manifest.json", R"({"sprites": [
    {"name": "box", "file": "box.svg", "width": 100, "height": 50, "group": "test"},
    {"name": "strip", "file": "strip.svg", "width": 40, "height": 40, "frames": 2, "strip": true, "group": "test"}
  ]})");
}

class Scene : public Component {
public:
  // An unset function is skipped, so a test sets just the ones it needs, and may do so after
  // open().
  std::function<void(Canvas&)> play, overlay;
  std::function<void()> tapped;
  void onDraw(Canvas& c) override {
    if (play) play(c);
  }
  void onDrawOverlay(Canvas& c) override {
    if (overlay) overlay(c);
  }
  void onTap(Point) override {
    if (tapped) tapped();
  }
};

// A frame read back: pixels as 0xRRGGBB.
struct Shot {
  // Owned by the Shot and freed with it; copying is forbidden because two owners would free it
  // twice.
  SDL_Surface* s = nullptr;
  Shot() = default;
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  ~Shot() {
    if (s) SDL_FreeSurface(s);
  }
  // The pitch is in bytes, so it is divided by 4 to step over rows of four-byte pixels. The mask
  // drops the top byte, leaving plain 0xRRGGBB. Coordinates are not checked.
  std::uint32_t at(int x, int y) const {
    return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFFu;
  }
};

class SdlFixture : public ::testing::Test {
protected:
  void open(int w = 1334, int h = 750) {
    BackendOptions bo;
    bo.windowW = w;
    bo.windowH = h;
    bo.sound = false;
    bo.vsync = false;
    backend_ = std::make_unique<Backend>(bo);
    ASSERT_TRUE(backend_->ok()) << backend_->error();
    dir_ = freshDir("fixture");
    writeArt(dir_ / "art");
    HostOptions ho;
    ho.saveDir = dir_ / "save";
    ho.dataDir = dataDir();
    // A fixed seed and clock make runs repeatable.
    ho.seed = 7;
    ho.fakeClock = 1.0e9;
    // The options must be filled before the host is built from them; attaching needs the finished
    // host and so comes after.
    backend_->fill(ho);
    host_ = std::make_unique<Host>(ho);
    backend_->attach(*host_);
    host_->art().load(dir_ / "art");
    World& w = host_->world();
    w.registerKind<Scene>("scene");
    w.registerScreen({"S", {{"scene", 0, 0, {}}}, {}});
    w.setScreenOrder({"S"});
    w.start();
  }
  void TearDown() override {
    // The host goes first, as it was built on options the backend filled in.
    host_.reset();
    backend_.reset();
    std::error_code ec;
    // A failed test keeps its files for inspection. The error code stops a failed removal from
    // throwing.
    if (!HasFailure()) std::filesystem::remove_all(dir_, ec);
  }

  Scene& scene() { return *host_->world().first<Scene>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      host_->world().frame();
      backend_->present();
    }
  }
  std::unique_ptr<Shot> shot() {
    auto sh = std::make_unique<Shot>();
    sh->s = backend_->canvas().readLastFrame();
    return sh;
  }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Host> host_;
  std::filesystem::path dir_;
};

// A test name from a case's description.
inline std::string caseName(const char* what) {
  std::string out;
  bool up = true;
  for (const char* p = what; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) {
      out += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
      up = false;
    } else {
      up = true;
    }
  }
  return out;
}
template <class T>
std::string nameOf(const ::testing::TestParamInfo<T>& i) {
  return caseName(i.param.what);
}

// Colour closeness for antialiased and blended pixels.
inline ::testing::AssertionResult near(std::uint32_t got, std::uint32_t want, int tol = 6) {
  for (int sh : {16, 8, 0}) {
    int a = (got >> sh) & 0xFF, b = (want >> sh) & 0xFF;
    if (std::abs(a - b) > tol) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "got %06X, want %06X", got, want);
      return ::testing::AssertionFailure() << buf;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tovik::sdl::testing
