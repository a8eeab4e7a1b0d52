// One frame of a busy screen on the desktop backend with the software renderer: a background,
// 40 sprites and 30 texts (a few of them changing every frame, as a match clock does).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/component.h"
#include "platform/host.h"
#include "platform/sdl/sdl_backend.h"
#include "ui/draw.h"

namespace {

using namespace tovik;

// Times one world frame plus its present for an invented scene, once with upright sprites and once
// with most of them turned. Small SVG pictures and a manifest are written to a temporary folder
// and loaded by the host; the Busy component draws them by name, and its frame counter moves the
// sprites and changes some texts. A few frames run before the measuring starts, to keep the
// rasterising out of it. The host lives in an inner block, so it is gone before the folder is
// removed and before the backend it is attached to is destroyed.
void write(const std::filesystem::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// The manifest repeats the width and height of each SVG, and its names are the ones Busy draws by,
// so change them together. The folder name is fixed: files left there by an earlier run are
// overwritten.
std::filesystem::path makeArt() {
  auto dir = std::filesystem::temp_directory_path() / "tovik-frame-bench";
  std::filesystem::create_directories(dir);
  // The rectangle's line needs the raw-string delimiter svg, because its url(#g)" contains the )"
  // that would end a plain one.
  write(dir / "bg.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1750" height="1000"><defs>)"
        R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a7a3a"/>)"
        R"(<stop offset="1" stop-color="#0f4a1c"/></linearGradient></defs>)"
        R"svg(<rect width="1750" height="1000" fill="url(#g)"/>)svg"
        R"(<circle cx="875" cy="500" r="150" fill="none" stroke="#fff" stroke-width="6"/></svg>)");
  write(dir / "player.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="120">)"
        R"(<circle cx="40" cy="25" r="22" fill="#f2c79b" stroke="#000" stroke-width="3"/>)"
        R"(<rect x="12" y="48" width="56" height="60" rx="14" fill="#00cc00" stroke="#000" stroke-width="3"/></svg>)");
  write(dir / "card.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="90">)"
        R"(<rect x="3" y="3" width="194" height="84" rx="16" fill="#53007c" stroke="#fff" stroke-width="4"/></svg>)");
  write(dir / "manifest.json", R"({"sprites": [
    {"name": "bg", "file": "bg.svg", "width": 1750, "height": 1000, "originX": 0, "originY": 0},
    {"name": "player", "file": "player.svg", "width": 80, "height": 120},
    {"name": "card", "file": "card.svg", "width": 200, "height": 90}]})");
  return dir;
}

class Busy : public Component {
public:
  int n = 0;
  bool turned = true;  // most sprites drawn turned (the slow path of a software renderer)
  void onDraw(Canvas& c) override {
    ++n;
    SpriteDraw bg;
    bg.name = "bg";
    c.sprite(bg);
    // A grid of ten columns and four rows: i = 27 stands at x = 250 + 7 * 130 = 1160 and y = 200 +
    // 2 * 170 = 540, plus a shift of 0 to 19 that differs from one frame to the next, so no sprite
    // stays still.
    for (int i = 0; i < 40; ++i) {
      SpriteDraw d;
      d.name = i % 4 ? "player" : "card";
      d.x = 250 + (i % 10) * 130;
      d.y = 200 + (i / 10) * 170 + (n % 20);
      d.xscale = i % 3 ? 1 : -1;
      // Angles run 0, 8, 16, 24, 32, so even in the turned case every fifth sprite, 8 of the 40,
      // is upright.
      d.rotation = turned ? (i % 5) * 8 : 0;
      d.tint = i % 2 ? colors::white : colors::shirtBlue;
      d.alpha = i % 7 ? 1 : 0.6;
      c.sprite(d);
    }
  }
  void onDrawOverlay(Canvas& c) override {
    for (int i = 0; i < 30; ++i) {
      TextDraw t;
      // Only the first three texts change: at n = 125, i = 1 reads "3:5". The other 27 keep their
      // words.
      t.text = i < 3 ? std::to_string(n / 60 + i) + ":" + std::to_string(n % 60) : "PLAYER NAME " + std::to_string(i);
      t.font = i % 3 ? Font::Body24 : Font::Commentary24;
      t.x = 40 + (i % 3) * 420;
      t.y = 60 + (i / 3) * 64;
      drawShadowText(c, t);
    }
  }
};

void BM_BusyFrame(benchmark::State& state) {
  const bool turned = state.range(0) != 0;
  // The last argument 0 keeps a driver already set in the environment. This and the hints come
  // before the backend is made, since SDL reads them while setting up.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  sdl::BackendOptions bo;
  bo.sound = false;
  // Waiting for the display would otherwise be part of the measured time.
  bo.vsync = false;
  sdl::Backend backend(bo);
  if (!backend.ok()) {
    state.SkipWithError(backend.error().c_str());
    return;
  }
  auto dir = makeArt();
  HostOptions ho;
  ho.saveDir = dir / "save";
  ho.dataDir = TOVIK_SOURCE_DATA_DIR;
  ho.seed = 1;
  ho.fakeClock = 1.0e9;
  // Must come before the Host is built from these options; attach() needs the finished Host and so
  // follows it.
  backend.fill(ho);
  {
    Host host(ho);
    backend.attach(host);
    host.art().load(dir);
    World& w = host.world();
    w.registerKind<Busy>("busy");
    w.registerScreen({"S", {{"busy", 0, 0, {}}}, {}});
    w.setScreenOrder({"S"});
    w.start();
    // Set after start(), when the screen's Busy exists to be found.
    w.first<Busy>()->turned = turned;
    for (int i = 0; i < 5; ++i) w.frame();  // pictures rasterised once, as in play
    // A copy, so it keeps the counts from before the loop while the canvas goes on counting.
    const auto before = backend.canvas().stats();
    double pixels = 0;
    for (auto _ : state) {
      w.frame();
      backend.present();
      pixels += static_cast<double>(backend.canvas().stats().lastPixels);
    }
    const auto& after = backend.canvas().stats();
    // The window has 1334 * 750 = 1,000,500 pixels, so an average of 250,125 drawn per present
    // gives a drawn_share of 0.25.
    const double presents = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(presents, benchmark::Counter::kIsRate);
    // How much of the window a present drew again, and how often all of it.
    state.counters["drawn_share"] = pixels / presents / (1334.0 * 750.0);
    state.counters["full_share"] = static_cast<double>(after.fullPresents - before.fullPresents) / presents;
  }
  // With an error code, a failed removal does not throw out of the benchmark.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_BusyFrame)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
