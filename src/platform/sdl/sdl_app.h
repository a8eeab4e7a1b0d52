#pragma once
// The desktop game: a real window over SDL2, the fixed 60-frames-a-second loop, input, sound.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/sdl/sdl_backend.h"

namespace tovik::sdl {

// The game in a window waits this long in a frame for the pictures being made, so no frame takes
// much longer than a few refreshes while a new screen's art is made.
inline constexpr double kDesktopPictureWaitMs = 25;

struct DesktopOptions {
  int windowW = 1334;
  int windowH = 750;
  bool fullscreen = false;
  std::optional<std::string> script;  // run a driver script in the window (screenshots work)
  RendererChoice renderer = RendererChoice::Auto;
  std::filesystem::path cacheDir;     // rasterised art kept between runs; empty: none
  // Puts the game into the host once its services are attached (the app wires the game in).
  std::function<void(Host&)> install;
};

// Opens the window, lets `install` put the game in and runs until the window is closed (or the script ends).
int runDesktop(HostOptions host, const DesktopOptions& opt);

}  // namespace tovik::sdl
