// The game binary: the desktop game in a window, or the headless driver for scripted checks.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "platform/art_cache.h"
#include "platform/clock.h"
#include "platform/driver.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/world.h"

#ifdef TOVIK_HAVE_SDL
#include "platform/sdl/sdl_app.h"
#endif

namespace {

// Turns the command line into options, then runs the game in one of two ways. The argument loop
// fills a HostOptions and some locals; the first bad argument ends the run with exit code 2, while
// --help and --version end it at once with 0. Folders not given get their defaults after the loop.
// Headless, a Host is built here, the game is installed on it, its world is started and a script
// drives it. Otherwise the same options go to the desktop runner, with the installing step handed
// over as a callback.
const char* const kUsage =
    "Usage: tovik [options]\n"
    "  --headless            run without a window (needs --script)\n"
    "  --script FILE         run a driver script ('-' for standard input)\n"
    "  --save-dir DIR        folder of the saves (default: the per-user folder)\n"
    "  --data DIR            folder of the game's data\n"
    "  --seed N              seed of the random generator\n"
    "  --clock T             start a fake clock at T (whole seconds, or YYYY-MM-DD[THH:MM[:SS]])\n"
    "  --window WxH          window size (default 1334x750)\n"
    "  --fullscreen          start in fullscreen\n"
    "  --renderer MODE       auto (a GPU where there is one, else software), gpu or software\n"
    "  --cache-dir DIR       folder of the rasterised art kept between runs (default: the\n"
    "                        per-user cache folder, or DIR/cache of --save-dir when given)\n"
    "  --dev                 developer buttons\n"
    "  --log                 echo the game's log to standard error\n"
    "  --help, --version\n";

// Cuts at the first 'x', so "1334x750" gives 1334 and 750. The outputs are written only once both
// halves have parsed, so a failure leaves the caller's values as they were.
bool parseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  auto a = tovik::parseWhole<int>(std::string_view(s).substr(0, x), 64, 16384);
  auto b = tovik::parseWhole<int>(std::string_view(s).substr(x + 1), 64, 16384);
  if (!a || !b) return false;
  w = *a;
  h = *b;
  return true;
}

// Returns the exit code instead of exiting, so main can write "return bad(...)" and its locals are
// still destroyed. The text goes to standard error, which keeps standard output for results.
int bad(const std::string& msg) {
  std::cerr << "tovik: " << msg << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tovik;
  HostOptions host;
  bool headless = false;
  std::optional<std::string> script;
  int winW = 1334, winH = 750;
  bool fullscreen = false;
  // Kept optional because a folder that was given matters later: the art cache follows saveDir
  // only when the user named one.
  std::optional<std::filesystem::path> saveDir, dataDir, cacheDir;
  std::string renderer = "auto";

  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Captures i by reference and moves it on, so the loop does not read the value again as an
    // option. The next argument is taken whatever it looks like: "--script --dev" names a file
    // "--dev". At the end of the line i stays put and the result is empty.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--version") {
      std::cout << "tovik " << TOVIK_VERSION << "\n";
      return 0;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--dev") {
      host.dev = true;
    } else if (a == "--log") {
      host.echoLog = true;
    } else if (a == "--fullscreen") {
      fullscreen = true;
    } else if (a == "--script") {
      if (!(script = value())) return bad("--script needs a file");
    } else if (a == "--save-dir") {
      auto v = value();
      if (!v || v->empty()) return bad("--save-dir needs a folder");
      saveDir = *v;
    } else if (a == "--data") {
      auto v = value();
      if (!v || v->empty()) return bad("--data needs a folder");
      dataDir = *v;
    } else if (a == "--seed") {
      auto v = value();
      std::optional<std::uint64_t> seed;
      // The order of the test matters: v is dereferenced only when it holds a value.
      if (!v || !(seed = parseWhole<std::uint64_t>(*v))) return bad("--seed needs a whole number");
      // Zero is replaced by one, so "--seed 0" and "--seed 1" give the host the same seed.
      host.seed = *seed == 0 ? 1 : *seed;
    } else if (a == "--clock") {
      auto v = value();
      double t = 0;
      if (!v || !due::parseClockArg(*v, t)) return bad("--clock needs seconds or a date");
      host.fakeClock = t;
    } else if (a == "--renderer") {
      auto v = value();
      // The word is checked here, so the later parseRendererChoice call, whose result is not
      // looked at, gets one of these three.
      if (!v || (*v != "auto" && *v != "gpu" && *v != "software")) return bad("--renderer needs auto, gpu or software");
      renderer = *v;
    } else if (a == "--cache-dir") {
      auto v = value();
      if (!v || v->empty()) return bad("--cache-dir needs a folder");
      cacheDir = *v;
    } else if (a == "--window") {
      auto v = value();
      if (!v || !parseSize(*v, winW, winH)) return bad("--window needs WxH");
    } else {
      return bad("unknown option " + a);
    }
  }
  host.dataDir = dataDir ? *dataDir : defaultDataDir(argv[0]);
  host.saveDir = saveDir ? *saveDir : defaultSaveDir();

  if (headless) {
    Host h(host);
    // The game is installed before the world starts, so that start() finds what it set up.
    installGame(h, GameOptions{host.dev});
    h.world().start();
    // With no script given the commands come from standard input, just as with '-'.
    std::string file = script.value_or("-");
    if (file == "-") return runScript(h, std::cin, std::cout, std::cerr);
    std::ifstream in(file);
    if (!in) return bad("cannot read the script " + file);
    return runScript(h, in, std::cout, std::cerr);
  }
#ifdef TOVIK_HAVE_SDL
  sdl::DesktopOptions desk;
  desk.windowW = winW;
  desk.windowH = winH;
  desk.fullscreen = fullscreen;
  desk.script = script;
  sdl::parseRendererChoice(renderer, desk.renderer);
  // A run on a folder of its own (tests, scripted checks) keeps its art cache there too.
  desk.cacheDir = cacheDir ? *cacheDir : saveDir ? *saveDir / "cache" : defaultCacheDir();
  // The flag is copied into the callback, so it does not depend on this function's host variable.
  desk.install = [dev = host.dev](Host& h) { installGame(h, GameOptions{dev}); };
  return sdl::runDesktop(host, desk);
#else
  (void)fullscreen;
  (void)cacheDir;
  return bad("this build has no window; use --headless");
#endif
}
