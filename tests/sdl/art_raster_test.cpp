// Every picture of the shipped manifest goes through the SVG rasteriser the game draws with, and
// comes out at its declared size with something visible in it. A shape the rasteriser does not
// understand shows up here as an empty or missing picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/art.h"
#include "sdl/svg_raster.h"
#include "support/data_dir.h"

namespace {

using tovik::ArtLibrary;
using tovik::SpriteInfo;

std::filesystem::path artDir() { return tovik::test::dataDir() / "art"; }

using tovik::test::rasterise;
using tovik::test::Surface;

Uint8 alphaAt(const SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  return row[x * 4 + 3];  // RGBA32 is R, G, B, A in memory order
}

struct Coverage {
  long visible = 0;  // pixels with any opacity
  long opaque = 0;
  long total = 0;
};

Coverage coverage(const SDL_Surface* s, int x0, int width) {
  Coverage c;
  for (int y = 0; y < s->h; ++y)
    for (int x = x0; x < x0 + width; ++x) {
      Uint8 a = alphaAt(s, x, y);
      c.visible += a > 0;
      c.opaque += a == 255;
      ++c.total;
    }
  return c;
}

class ArtRaster : public ::testing::Test {
protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
  void SetUp() override { ASSERT_TRUE(art.load(artDir())) << "no art in " << artDir(); }

  std::vector<std::string> allNames() const {
    std::vector<std::string> names;
    for (const char* group : {"menu", "startup", "overig", "explosion", "players", "match"})
      for (auto& n : art.namesInGroup(group)) names.push_back(n);
    return names;
  }
  ArtLibrary art;
};

TEST_F(ArtRaster, EveryFrameRasterisesAtItsSizeAndShowsSomething) {
  int frames = 0;
  for (const auto& name : allNames()) {
    const SpriteInfo* info = art.find(name);
    ASSERT_NE(info, nullptr);
    for (int frame = 0; frame < info->frames; ++frame) {
      SCOPED_TRACE(name + " frame " + std::to_string(frame));
      Surface s = rasterise(art.svg(name, frame));
      ASSERT_TRUE(s) << IMG_GetError();
      int stripFrames = info->strip ? info->frames : 1;
      ASSERT_EQ(s->w, info->width * stripFrames);
      ASSERT_EQ(s->h, info->height);
      // A strip's frames are each checked in their own cell.
      int x0 = info->strip ? frame * info->width : 0;
      Coverage c = coverage(s.get(), x0, info->width);
      EXPECT_GT(c.visible, c.total / 50) << "next to nothing drawn";
      ++frames;
    }
  }
  EXPECT_GT(frames, 0);
}

// A gap in a full-screen picture would let the clear colour through behind the game.
TEST_F(ArtRaster, FullScreenPicturesCoverEveryPixel) {
  int checked = 0;
  for (const auto& name : allNames()) {
    const SpriteInfo* info = art.find(name);
    if (info->width != 1750 || info->height != 1000) continue;
    if (name == "spr_dim") continue;  // see-through on purpose: checked below
    SCOPED_TRACE(name);
    Surface s = rasterise(art.svg(name, 0));
    ASSERT_TRUE(s) << IMG_GetError();
    Coverage c = coverage(s.get(), 0, s->w);
    EXPECT_EQ(c.opaque, c.total);
    ++checked;
  }
  EXPECT_GE(checked, 5);
}

// The dimming overlay darkens the whole screen evenly and still lets it show through.
TEST_F(ArtRaster, DimmingOverlayIsAnEvenSeeThroughBlack) {
  const SpriteInfo* info = art.find("spr_dim");
  ASSERT_NE(info, nullptr);
  Surface s = rasterise(art.svg("spr_dim", 0));
  ASSERT_TRUE(s) << IMG_GetError();
  ASSERT_EQ(s->w, 1750);
  ASSERT_EQ(s->h, 1000);
  for (int y = 0; y < s->h; y += 37)
    for (int x = 0; x < s->w; x += 41) {
      const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      ASSERT_LE(p[0] + p[1] + p[2], 3) << x << "," << y;
      ASSERT_NEAR(p[3], 153, 3) << x << "," << y;
    }
}

// An upgrade must show: each stadium level covers more of its picture than the one before, so a
// level drawn smaller or frames out of order are caught.
TEST_F(ArtRaster, StadiumGrowsWithEachLevel) {
  const SpriteInfo* info = art.find("spr_stadium");
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->frames, 4);
  long before = 0;
  for (int level = 0; level < info->frames; ++level) {
    SCOPED_TRACE(level);
    Surface s = rasterise(art.svg("spr_stadium", level));
    ASSERT_TRUE(s) << IMG_GetError();
    Coverage c = coverage(s.get(), 0, s->w);
    EXPECT_GT(c.opaque, before);
    before = c.opaque;
  }
}

// The loading figure is drawn as a flat white shape, so its outline alone must carry it: a
// solid body of a fair size in every frame, and frames that differ from each other.
TEST_F(ArtRaster, RunnerSilhouetteIsSolidAndMoves) {
  const SpriteInfo* info = art.find("spr_runner");
  ASSERT_NE(info, nullptr);
  std::vector<std::vector<bool>> masks;
  for (int frame = 0; frame < info->frames; ++frame) {
    SCOPED_TRACE(frame);
    Surface s = rasterise(art.svg("spr_runner", frame));
    ASSERT_TRUE(s);
    std::vector<bool> mask;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) mask.push_back(alphaAt(s.get(), x, y) > 128);
    long solid = std::count(mask.begin(), mask.end(), true);
    EXPECT_GT(solid, static_cast<long>(mask.size()) / 8);
    EXPECT_LT(solid, static_cast<long>(mask.size()) / 2);
    masks.push_back(std::move(mask));
  }
  for (size_t i = 0; i + 1 < masks.size(); ++i) EXPECT_NE(masks[i], masks[i + 1]) << "frames " << i << " and " << i + 1;
}

// The live screen leaves its colours to the game: the kit colours show through the header's two
// windows, the commentary box is plain grey inside its outline so a tint gives the club's colour
// unchanged, and every mood of the match background covers the whole screen.
TEST_F(ArtRaster, LiveScreenLeavesItsColoursToTheGame) {
  Surface header = rasterise(art.svg("spr_live_header", 0));
  ASSERT_TRUE(header) << IMG_GetError();
  for (int x : {280, 1054}) EXPECT_EQ(alphaAt(header.get(), x, 72), 0) << "header window at x " << x;
  EXPECT_EQ(alphaAt(header.get(), 667, 72), 255) << "the middle under the clock is solid";

  Surface box = rasterise(art.svg("spr_live_comment", 0));
  ASSERT_TRUE(box) << IMG_GetError();
  for (int y = 30; y < 125; y += 5)
    for (int x = 30; x < 1070; x += 10) {
      const auto* p = static_cast<const Uint8*>(box->pixels) + y * box->pitch + x * 4;
      int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
      ASSERT_LE(hi - lo, 4) << "coloured at " << x << "," << y;
      ASSERT_GE(lo, 120) << "dark at " << x << "," << y;
    }

  const SpriteInfo* bg = art.find("spr_live_bg");
  ASSERT_NE(bg, nullptr);
  for (int frame = 0; frame < bg->frames; ++frame) {
    Surface s = rasterise(art.svg("spr_live_bg", frame));
    ASSERT_TRUE(s) << IMG_GetError();
    Coverage c = coverage(s.get(), 0, s->w);
    EXPECT_EQ(c.opaque, c.total) << "frame " << frame;
  }
}

}  // namespace
