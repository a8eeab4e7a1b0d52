#pragma once
// The whole game on the desktop backend without a screen: the offscreen video driver, the software
// renderer, a fresh save folder, a fake clock and a fixed seed, so a screen looks the same on every
// run. The screen comparison test and the benchmarks bring the game to its real screens with it.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "game/game.h"
#include "platform/host.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_backend.h"

namespace tovik::sdl::testing {

// The drivers the desktop game is measured and compared with, unless the caller's environment
// names others.
inline void useOffscreenSoftware() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
}

inline std::filesystem::path scratchFolder(const std::string& tag) {
  static std::mt19937_64 rng(std::random_device{}());
  auto p = std::filesystem::temp_directory_path() / ("tovik-" + tag + "-" + std::to_string(rng() % 1000000000));
  std::filesystem::create_directories(p);
  return p;
}

struct DesktopGameOptions {
  int windowW = 1334, windowH = 750;
  bool sound = false;
  std::filesystem::path dataDir = TOVIK_SOURCE_DATA_DIR;
  // As the desktop game waits for pictures; negative: every frame is drawn whole.
  double pictureWaitMs = kDesktopPictureWaitMs;
};

class DesktopGame {
public:
  // Opens the window and starts the game on its loading screen (nothing drawn yet).
  explicit DesktopGame(const DesktopGameOptions& opt = {}) {
    useOffscreenSoftware();
    dir_ = scratchFolder("desktop-game");
    BackendOptions bo;
    bo.windowW = opt.windowW;
    bo.windowH = opt.windowH;
    bo.sound = opt.sound;
    bo.vsync = false;
    bo.pictureWaitMs = opt.pictureWaitMs;
    backend_ = std::make_unique<Backend>(bo);
    if (!backend_->ok()) return;
    HostOptions ho;
    ho.saveDir = dir_ / "save";
    ho.dataDir = opt.dataDir;
    ho.seed = 11;
    ho.fakeClock = 1.0e9;
    backend_->fill(ho);
    host_ = std::make_unique<Host>(ho);
    backend_->attach(*host_);
    installGame(*host_, GameOptions{});
    host_->world().start();
  }
  ~DesktopGame() {
    host_.reset();
    backend_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  bool ok() const { return backend_ && backend_->ok() && host_; }
  const std::string& error() const { return backend_->error(); }

  // One frame of the game, shown in the window.
  void frame() {
    host_->world().frame();
    backend_->present();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Past the loading screen (its art loaded as in play), then straight to a screen and a few frames on it.
  void openScreen(const std::string& screen, int settle = 30) {
    if (host_->world().currentScreen() == "Room0_loadscreen") frames(130);
    host_->world().gotoScreen(screen);
    frames(settle);
  }

  World& world() { return host_->world(); }
  Host& host() { return *host_; }
  Backend& backend() { return *backend_; }
  const std::filesystem::path& folder() const { return dir_; }

private:
  std::filesystem::path dir_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Host> host_;
};

}  // namespace tovik::sdl::testing
