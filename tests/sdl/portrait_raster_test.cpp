// Player faces through the SVG rasteriser the game draws with: the picture comes out at its size,
// the head is painted in the player's skin tone (a gradient the rasteriser misreads paints it in
// its darkest colour instead), and the corners stay clear so the face sits on any card.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/art.h"
#include "sdl/svg_raster.h"
#include "squad/portrait/portrait.h"

namespace {

using tovik::ArtLibrary;

using tovik::test::rasterise;
using tovik::test::Surface;

struct Rgba {
  int r, g, b, a;
};

Rgba at(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

Rgba parseHex(const std::string& hex) {
  auto v = std::strtoul(hex.c_str() + 1, nullptr, 16);
  return {static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255), 255};
}

// Players spread over the numbers, and at least one of every skin tone among them.
std::vector<int> samplePlayers() {
  std::vector<int> numbers{0, 1, 57, 206, 999};
  for (int tone = 0; tone < tovik::kSkinTones; ++tone)
    for (int n = 0; n <= tovik::kPortraitMaxNumber; ++n)
      if (tovik::portraitLook(n).skin == tone) {
        numbers.push_back(n);
        break;
      }
  return numbers;
}

TEST(PortraitRaster, FacesDrawAtTheirSizeInTheirSkinTone) {
  ArtLibrary art;
  tovik::addPortraitGenerator(art);
  std::vector<std::vector<Uint8>> pictures;
  for (int n : samplePlayers()) {
    SCOPED_TRACE(n);
    const std::string name = "Spr_player_" + std::to_string(n);
    Surface s = rasterise(art.svg(name, 0));
    ASSERT_TRUE(s) << IMG_GetError();
    ASSERT_EQ(s->w, tovik::kPortraitSize);
    ASSERT_EQ(s->h, tovik::kPortraitSize);

    long visible = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) visible += at(s.get(), x, y).a > 0;
    EXPECT_GT(visible, s->w * s->h * 3 / 10);
    EXPECT_LT(visible, s->w * s->h * 9 / 10);
    EXPECT_EQ(at(s.get(), 2, 2).a, 0);
    EXPECT_EQ(at(s.get(), s->w - 3, 2).a, 0);

    // Between the eyes, under the brows and clear of every hairline: skin, lit from above, so
    // the tone itself or a little lighter, never the shade of the head's edge.
    Rgba skin = at(s.get(), 60, 47);
    Rgba tone = parseHex(tovik::portraitSkinColour(tovik::portraitLook(n).skin));
    EXPECT_EQ(skin.a, 255);
    for (auto [got, want] : {std::pair{skin.r, tone.r}, std::pair{skin.g, tone.g}, std::pair{skin.b, tone.b}}) {
      EXPECT_GE(got, want - 10);
      EXPECT_LE(got, want + 45);
    }

    const auto* bytes = static_cast<const Uint8*>(s->pixels);
    pictures.emplace_back(bytes, bytes + s->pitch * s->h);
  }
  for (size_t i = 0; i + 1 < pictures.size(); ++i) EXPECT_NE(pictures[i], pictures[i + 1]) << "samples " << i << " and " << i + 1;
}

}  // namespace
