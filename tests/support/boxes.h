#pragma once
// Boxes in play-area units for the layout checks: whether two overlap, where a drawn picture
// stands, and a box as text for a failure message.
#include <string>

#include "platform/art.h"
#include "platform/component.h"
#include "platform/headless/recording_canvas.h"

namespace tovik::test {

inline bool overlap(const Box& a, const Box& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

// The box a picture was drawn in, from its origin and size in the art library.
inline Box drawnBox(const DrawnSprite& s, const SpriteInfo& info) {
  const double left = s.x - info.originX * s.xscale, top = s.y - info.originY * s.yscale;
  return {left, top, left + info.width * s.xscale, top + info.height * s.yscale};
}

inline std::string boxText(const Box& b) {
  return "(" + std::to_string(int(b.x1)) + ", " + std::to_string(int(b.y1)) + ")-(" + std::to_string(int(b.x2)) +
         ", " + std::to_string(int(b.y2)) + ")";
}

}  // namespace tovik::test
