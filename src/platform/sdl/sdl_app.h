#pragma once
// The desktop game: a real window over SDL2, the fixed 60-frames-a-second loop, input, sound.
#include <optional>
#include <string>

#include "platform/host.h"

namespace tovik::sdl {

struct DesktopOptions {
  int windowW = 1334;
  int windowH = 750;
  bool fullscreen = false;
  std::optional<std::string> script;  // run a driver script in the window (screenshots work)
};

// Opens the window, installs the game and runs until the window is closed (or the script ends).
int runDesktop(HostOptions host, const DesktopOptions& opt);

}  // namespace tovik::sdl
