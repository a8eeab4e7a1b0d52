#include "platform/sdl/sdl_app.h"

#include <cstdio>

namespace tovik::sdl {

int runDesktop(HostOptions, const DesktopOptions&) {
  std::fprintf(stderr, "tovik: the desktop backend is not ready yet; use --headless\n");
  return 2;
}

}  // namespace tovik::sdl
