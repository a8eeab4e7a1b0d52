// The backend's tests run without a screen or a sound card, however they are started. The
// software renderer drawing straight into the window's memory keeps the system's GL stack (and
// the leaks the leak checker would find in it) out of the tests.
#include <cstdlib>

namespace {

const bool kHeadlessDrivers = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  return true;
}();

}  // namespace
