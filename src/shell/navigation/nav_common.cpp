#include "shell/navigation/nav_common.h"

#include <algorithm>

#include "platform/art.h"

namespace tovik {

bool popupOpen(World& w) { return w.globals().num("popup") != 0; }

void clearStalePopup(World& w) {
  if (!w.exists("rewards")) w.globals().set("popup", 0);
}

void createTransition(World& w) {
  if (w.kindExists("transition2")) w.create("transition2");
}

void drawPicture(Canvas& c, World& w, const std::string& sprite, double x, double y, double boxW, double boxH,
                 Color tint, double alpha, int frame) {
  const SpriteInfo* info = w.svc().art ? w.svc().art->find(sprite) : nullptr;
  if (!info || info->width <= 0 || info->height <= 0) return;
  double s = std::min(boxW / info->width, boxH / info->height);
  SpriteDraw d;
  d.name = sprite;
  d.frame = frame;
  // The picture's centre on (x, y), whatever its origin.
  d.x = x - (info->width / 2.0 - info->originX) * s;
  d.y = y - (info->height / 2.0 - info->originY) * s;
  d.xscale = s;
  d.yscale = s;
  d.tint = tint;
  d.alpha = alpha;
  c.sprite(d);
}

}  // namespace tovik
