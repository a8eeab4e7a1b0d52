// The game's real screens as the window shows them, against pictures of how they looked
// (tests/sdl/reference, at half size): a faster drawing path must not change the look. Each screen
// is compared as the window holds it after many frames drawn one after another, and as a capture
// of the last frame gives it back.
//
// After a deliberate change of the art or of a screen, write the pictures anew with
// TOVIK_UPDATE_REFERENCE=1 and look at them.
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop_game.h"
#include "sdl_fixture.h"

namespace tovik::sdl::testing {
namespace {

std::filesystem::path referenceDir() {
  return std::filesystem::path(TOVIK_SOURCE_DATA_DIR).parent_path() / "tests" / "sdl" / "reference";
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::uint32_t pixel(const SDL_Surface* s, int x, int y) {
  return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

// What the window shows now (ARGB8888).
Surface readWindow(Backend& b) {
  SDL_Renderer* r = SDL_GetRenderer(b.window());
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Texture* before = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, nullptr);
  int rc = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
  SDL_SetRenderTarget(r, before);
  if (rc != 0) return nullptr;
  return s;
}

// Half size, each pixel the mean of four: small pictures to keep, and a comparison that a
// sub-pixel shift of an edge does not upset.
Surface halve(const SDL_Surface* s) {
  Surface out(SDL_CreateRGBSurfaceWithFormat(0, s->w / 2, s->h / 2, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < out->h; ++y)
    for (int x = 0; x < out->w; ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          std::uint32_t p = pixel(s, 2 * x + dx, 2 * y + dy);
          sum[0] += (p >> 16) & 0xFF;
          sum[1] += (p >> 8) & 0xFF;
          sum[2] += p & 0xFF;
        }
      static_cast<std::uint32_t*>(out->pixels)[y * (out->pitch / 4) + x] =
          0xFF000000u | std::uint32_t((sum[0] + 2) / 4) << 16 | std::uint32_t((sum[1] + 2) / 4) << 8 |
          std::uint32_t((sum[2] + 2) / 4);
    }
  return out;
}

Surface loadPng(const std::filesystem::path& file) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return nullptr;
  Surface s(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_FreeSurface(raw);
  return s;
}

// How far two pictures of one size are apart: the mean difference of a channel over the whole, and
// over the worst block of 8 x 8 pixels. A picture made sharper (at its size, not scaled) moves edges
// by a fraction of a pixel all over; a wrong picture, place or colour stands out in its block.
struct Difference {
  double mean = 0;
  double worstBlock = 0;
  int blockX = 0, blockY = 0;
};
constexpr int kBlock = 8;

Difference compare(const SDL_Surface* a, const SDL_Surface* b, SDL_Surface* marks) {
  Difference d;
  long total = 0;
  const int bw = (a->w + kBlock - 1) / kBlock, bh = (a->h + kBlock - 1) / kBlock;
  std::vector<long> blocks(static_cast<std::size_t>(bw) * bh, 0);
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      std::uint32_t p = pixel(a, x, y), q = pixel(b, x, y);
      int sum = 0;
      for (int sh : {16, 8, 0})
        sum += std::abs(static_cast<int>((p >> sh) & 0xFF) - static_cast<int>((q >> sh) & 0xFF));
      total += sum;
      blocks[static_cast<std::size_t>(y / kBlock) * bw + x / kBlock] += sum;
      if (sum > 3 * 40) static_cast<std::uint32_t*>(marks->pixels)[y * (marks->pitch / 4) + x] = 0xFFFF00FFu;
    }
  d.mean = static_cast<double>(total) / (3.0 * a->w * a->h);
  for (int by = 0; by < bh; ++by)
    for (int bx = 0; bx < bw; ++bx) {
      double m = static_cast<double>(blocks[static_cast<std::size_t>(by) * bw + bx]) / (3.0 * kBlock * kBlock);
      if (m > d.worstBlock) {
        d.worstBlock = m;
        d.blockX = bx * kBlock;
        d.blockY = by * kBlock;
      }
    }
  return d;
}

struct ScreenCase {
  const char* what;
  const char* file;
  std::function<void(DesktopGame&)> bringUp;
};

void tapOn(DesktopGame& g, const std::string& kind) {
  Component* c = g.world().first(kind);
  ASSERT_NE(c, nullptr) << kind;
  Point p = c->hitCentre();
  g.world().pointerPress(p);
  g.world().pointerRelease(p);
}

class ScreensLook : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreensLook, AsTheReferenceShowsIt) {
  const ScreenCase& c = GetParam();
  DesktopGame game(DesktopGameOptions{.pictureWaitMs = -1});
  ASSERT_TRUE(game.ok()) << game.error();
  c.bringUp(game);
  Surface shown = readWindow(game.backend());
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->w, 1334);
  if (const char* dump = std::getenv("TOVIK_LOOK_DUMP")) IMG_SavePNG(shown.get(), (std::string(dump) + "/" + c.file).c_str());
  Surface small = halve(shown.get());
  auto file = referenceDir() / c.file;

  if (const char* update = std::getenv("TOVIK_UPDATE_REFERENCE"); update && std::string(update) == "1") {
    std::filesystem::create_directories(referenceDir());
    ASSERT_EQ(IMG_SavePNG(small.get(), file.string().c_str()), 0) << IMG_GetError();
    GTEST_SKIP() << "wrote " << file;
  }
  Surface want = loadPng(file);
  ASSERT_TRUE(want) << "no reference picture " << file << " (run with TOVIK_UPDATE_REFERENCE=1)";
  ASSERT_EQ(want->w, small->w);
  ASSERT_EQ(want->h, small->h);

  auto check = [&](const SDL_Surface* got, const char* how) {
    Surface marks(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(got), SDL_PIXELFORMAT_ARGB8888, 0));
    Difference d = compare(got, want.get(), marks.get());
    EXPECT_LT(d.mean, 0.25) << c.what << " (" << how << ")";
    EXPECT_LT(d.worstBlock, 5.0) << c.what << " (" << how << ") at " << d.blockX * 2 << "," << d.blockY * 2;
    std::printf("%s (%s): mean %.3f, worst block %.2f at %d,%d\n", c.what, how, d.mean, d.worstBlock, d.blockX * 2, d.blockY * 2);
    if (::testing::Test::HasFailure()) {
      auto out = std::filesystem::temp_directory_path() / (std::string("tovik-look-") + how + "-" + c.file);
      IMG_SavePNG(marks.get(), out.string().c_str());
      ADD_FAILURE() << "far pixels marked in " << out;
    }
  };
  check(small.get(), "window");
  Surface captured(game.backend().canvas().readLastFrame());
  ASSERT_TRUE(captured);
  check(halve(captured.get()).get(), "capture");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreensLook,
    ::testing::Values(
        ScreenCase{"loading", "loading.png", [](DesktopGame& g) { g.frames(40); }},
        ScreenCase{"home", "home.png", [](DesktopGame& g) { g.openScreen("Room2_mainmenu", 60); }},
        ScreenCase{"home with the name entry", "home_name_entry.png",
                   [](DesktopGame& g) {
                     g.openScreen("Room2_mainmenu", 60);
                     tapOn(g, "managerbutton");
                     g.frames(40);
                   }},
        ScreenCase{"squad", "squad.png", [](DesktopGame& g) { g.openScreen("Room4_team", 60); }},
        ScreenCase{"first run", "first_run.png", [](DesktopGame& g) { g.openScreen("Room2_tutorial", 240); }},
        ScreenCase{"screen change", "screen_change.png",
                   [](DesktopGame& g) {
                     g.openScreen("Room2_mainmenu", 60);
                     g.world().create("transition2");
                     g.world().gotoScreen("Room4_team");
                     g.frames(4);
                   }}),
    [](const ::testing::TestParamInfo<ScreenCase>& i) { return caseName(i.param.what); });

}  // namespace
}  // namespace tovik::sdl::testing
