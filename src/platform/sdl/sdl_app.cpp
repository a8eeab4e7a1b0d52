#include "platform/sdl/sdl_app.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <fstream>
#include <iostream>

#include "platform/driver.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/sdl_backend.h"

namespace tovik::sdl {

namespace {

int runScriptInWindow(Backend& b, Host& host, const std::string& file) {
  DriverHooks hooks;
  hooks.afterFrame = [&] {
    b.pumpEvents(/*dropInput=*/true);  // the script is the only input; the window stays responsive
    b.device().frameDone(SDL_GetTicks64());
    b.present();
  };
  hooks.screenshot = [&](const std::string& f) { return b.canvas().saveLastFrame(f); };
  if (file == "-") return runScript(host, std::cin, std::cout, std::cerr, hooks);
  std::ifstream in(file);
  if (!in) {
    std::cerr << "tovik: cannot read the script " << file << "\n";
    return 2;
  }
  return runScript(host, in, std::cout, std::cerr, hooks);
}

}  // namespace

int runDesktop(HostOptions hostOpt, const DesktopOptions& opt) {
#ifdef __GLIBC__
  // Pictures and sounds are big buffers made and let go again and again: in mappings of their own
  // they go back to the system when freed, instead of the heap keeping the most it ever held.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  BackendOptions bo;
  bo.windowW = opt.windowW;
  bo.windowH = opt.windowH;
  bo.fullscreen = opt.fullscreen;
  bo.renderer = opt.renderer;
  bo.cacheDir = opt.cacheDir;
  bo.pictureWaitMs = kDesktopPictureWaitMs;
  Backend b(bo);
  if (!b.ok()) {
    std::fprintf(stderr, "tovik: %s\n", b.error().c_str());
    return 1;
  }
  // The sound is synthesised from the catalogue the game hands over as it is installed.
  b.fill(hostOpt);
  Host host(hostOpt);
  b.attach(host);
  if (opt.install) opt.install(host);
  host.world().start();

  if (opt.script) return runScriptInWindow(b, host, *opt.script);

  FramePacer pacer;
  bool away = false;
  std::uint64_t freq = SDL_GetPerformanceFrequency();
  std::uint64_t last = SDL_GetPerformanceCounter();
  while (b.pumpEvents()) {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last) / static_cast<double>(freq);
    last = now;
    if (b.device().background()) {
      // Nothing advances while the game is away, its sound included; wait for the window.
      if (!away) b.audio().setPaused(true);
      away = true;
      pacer.reset();
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    if (away) b.audio().setPaused(false);
    away = false;
    int frames = pacer.advance(dt);
    for (int i = 0; i < frames; ++i) {
      host.world().frame();
      b.device().frameDone(SDL_GetTicks64());
    }
    // Only a new frame is worth showing (a window event asks for one through the next frame).
    if (frames > 0) b.present();
    double wait = pacer.untilNext();
    // Vsync paces by itself at 60 Hz; elsewhere (and at higher rates) sleep off the rest.
    if (wait > 0.002) SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000));
  }
  host.audio().stopAll();
  return 0;
}

}  // namespace tovik::sdl
