#pragma once
// Where the last frame drew a picture, in play-area units, and the windows the layout is tried on.
#include <optional>
#include <string>
#include <utility>

#include "platform/art.h"
#include "platform/component.h"
#include "platform/headless/recording_canvas.h"
#include "support/test_world.h"

namespace tovik::test {

// The box a drawn picture covers, from where its origin landed and its scale.
inline std::optional<Box> boxOf(TestWorld& tw, const DrawnSprite& s) {
  const SpriteInfo* info = tw.host().art().find(s.name);
  if (!info) return std::nullopt;
  const double left = s.x - info->originX * s.xscale, top = s.y - info->originY * s.yscale;
  return Box{left, top, left + info->width * s.xscale, top + info->height * s.yscale};
}

// The box of the first picture of that name the last frame drew.
inline std::optional<Box> drawnBox(TestWorld& tw, const std::string& sprite) {
  for (const DrawnSprite& s : tw.canvas().sprites())
    if (s.name == sprite) return boxOf(tw, s);
  return std::nullopt;
}

// Phone-wide, 16:9 and 4:3 windows: the view is wider, exactly the safe area, or taller.
inline constexpr std::pair<int, int> kWindows[] = {{2340, 1080}, {1334, 750}, {1024, 768}};

inline TestWorldOptions inWindow(TestWorldOptions o, int w, int h) {
  auto before = std::move(o.beforeStart);
  o.beforeStart = [before = std::move(before), w, h](Host& host) {
    host.device().setWindowSize(w, h);
    if (before) before(host);
  };
  return o;
}

}  // namespace tovik::test
