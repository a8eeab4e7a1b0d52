/*
 * Looks pictures up in the ArtLibrary to size, place and draw them for shell components. Both
 * picture helpers treat a missing library, an unknown name and a width or height of zero or less
 * alike. drawTitle needs no lookup, as it only lays out text.
 */
#include "shell/firstrun/tutorial_widgets.h"

#include <algorithm>

#include "platform/art.h"
#include "platform/world.h"

namespace tovik {

namespace {
const SpriteInfo* info(const Component& c, const std::string& sprite) {
  ArtLibrary* art = c.world().svc().art;
  return art ? art->find(sprite) : nullptr;
}
}  // namespace

void fitPicture(Component& c, double w, double h) {
  const SpriteInfo* si = info(c, c.sprite);
  if (!si || si->width <= 0 || si->height <= 0) {
    c.xscale = c.yscale = 1;
    c.hitBox = Box{-w / 2, -h / 2, w / 2, h / 2};
    return;
  }
  // The smaller ratio keeps the whole picture inside the box: a 200 x 100 picture in 170 x 120
  // gets min(0.85, 1.2) = 0.85 and covers 170 x 85.
  double s = std::min(w / si->width, h / si->height);
  c.xscale = c.yscale = s;
  c.hitBox.reset();
}

void drawStretched(Canvas& canvas, const Component& c, const std::string& sprite, double x, double y, double w,
                   double h, Color tint, double alpha, bool silhouette) {
  const SpriteInfo* si = info(c, sprite);
  if (!si || si->width <= 0 || si->height <= 0) return;
  SpriteDraw d;
  d.name = sprite;
  d.xscale = w / si->width;
  d.yscale = h / si->height;
  // A sprite is placed by its origin, so the origin's scaled distance from the picture's middle is
  // added: origin 0 in a 100-wide picture stretched to 200 gives x - 100.
  d.x = x + (si->originX - si->width / 2.0) * d.xscale;
  d.y = y + (si->originY - si->height / 2.0) * d.yscale;
  d.tint = tint;
  d.alpha = alpha;
  d.silhouette = silhouette;
  canvas.sprite(d);
}

void drawTitle(Canvas& canvas, const std::string& title, double x, double y, Font font) {
  TextDraw t = centredText(title, font, x, y);
  drawShadowText(canvas, t, 2, 2);
}

}  // namespace tovik
