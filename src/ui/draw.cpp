/*
 * Builds text and picture records and hands them to the canvas, so that screens can place things
 * by centre and box instead of by sprite origin and scale. Picture helpers first ask the art
 * library for the size through one shared lookup, then work out a scale and shift the origin.
 * Buttons, panels and the dimmer are put together from these same helpers. Draw order matters
 * throughout, since what is drawn later covers what came before.
 */
#include "ui/draw.h"

#include <algorithm>
#include <utility>

#include "platform/art.h"
#include "platform/component.h"
#include "platform/world.h"

namespace tovik {

namespace {
// The art's record of a picture, when it has one with a size.
const SpriteInfo* sized(World& w, const std::string& sprite) {
  const SpriteInfo* info = w.svc().art ? w.svc().art->find(sprite) : nullptr;
  // Callers divide by width and height, so a picture with a zero size is treated like a missing
  // one.
  return info && info->width > 0 && info->height > 0 ? info : nullptr;
}

// A picture scaled by (sx, sy) with its centre on (x, y), whatever its origin.
SpriteDraw centredPicture(const SpriteInfo& info, const std::string& sprite, double x, double y, double sx,
                          double sy) {
  SpriteDraw d;
  d.name = sprite;
  // The shift cancels the origin: a picture 100 wide with origin 0, scaled by 0.5 and wanted at x
  // 200, is drawn at 200 + (0 - 50) * 0.5 = 175 and covers 175 to 225.
  d.x = x + (info.originX - info.width / 2.0) * sx;
  d.y = y + (info.originY - info.height / 2.0) * sy;
  d.xscale = sx;
  d.yscale = sy;
  return d;
}
}  // namespace

TextDraw centredText(std::string text, Font font, double x, double y) {
  TextDraw t;
  t.text = std::move(text);
  t.font = font;
  t.x = x;
  t.y = y;
  t.halign = HAlign::Center;
  t.valign = VAlign::Middle;
  return t;
}

TextDraw cardText(const std::string& s, Font f, double x, double y, HAlign h, double scale, Color colour) {
  TextDraw t;
  t.text = s;
  t.font = f;
  t.x = x;
  t.y = y;
  t.halign = h;
  t.valign = VAlign::Middle;
  t.scale = scale;
  t.color = colour;
  return t;
}

void fitText(Canvas& c, TextDraw& t, double width) {
  if (width <= 0) return;
  const double w = c.textSize(t.text, t.font, -1, -1).w * t.scale;
  // The factor multiplies the scale the text already has: a line measuring 120 at its present
  // scale, with 90 allowed, gets 0.75 of that scale. Shorter lines are never enlarged.
  if (w > width) t.scale *= width / w;
}

void drawShadowText(Canvas& c, TextDraw d, double dx, double dy) {
  TextDraw shadow = d;
  shadow.color = colors::black;
  shadow.x += dx;
  shadow.y += dy;
  // The shadow goes first so that the coloured text lies on top of it.
  c.text(shadow);
  c.text(d);
}

void drawTitle(Canvas& c, const std::string& title, double x, double y, Font font) {
  drawShadowText(c, centredText(title, font, x, y), 2, 2);
}

void drawPicture(Canvas& c, World& w, const std::string& sprite, double x, double y, double boxW, double boxH,
                 Color tint, double alpha, int frame) {
  const SpriteInfo* info = sized(w, sprite);
  if (!info) return;
  // The smaller ratio wins so neither side leaves the box: a 200 x 50 picture in a 100 x 100 box
  // gets min(0.5, 2) = 0.5 and comes out 100 x 50.
  const double s = std::min(boxW / info->width, boxH / info->height);
  SpriteDraw d = centredPicture(*info, sprite, x, y, s, s);
  d.frame = frame;
  d.tint = tint;
  d.alpha = alpha;
  c.sprite(d);
}

void drawStretched(Canvas& c, World& w, const std::string& sprite, double x, double y, double boxW, double boxH,
                   Color tint, double alpha, bool silhouette) {
  const SpriteInfo* info = sized(w, sprite);
  if (!info) return;
  SpriteDraw d = centredPicture(*info, sprite, x, y, boxW / info->width, boxH / info->height);
  d.tint = tint;
  d.alpha = alpha;
  d.silhouette = silhouette;
  c.sprite(d);
}

void fitPicture(Component& c, double w, double h) {
  const SpriteInfo* info = sized(c.world(), c.sprite);
  if (!info) {
    // Scale returns to 1 here so that one left from an earlier picture does not linger beside the
    // plain box.
    c.xscale = c.yscale = 1;
    c.hitBox = Box{-w / 2, -h / 2, w / 2, h / 2};
    return;
  }
  c.xscale = c.yscale = std::min(w / info->width, h / info->height);
  // A box set by an earlier call, when the picture was unknown, must not outlive the switch to a
  // known one.
  c.hitBox.reset();
}

void drawButton(Canvas& c, World& w, const std::string& sprite, double x, double y, double boxW, double boxH,
                const std::string& label, Color tint) {
  // An unknown picture draws nothing, but the label below is still written.
  drawPicture(c, w, sprite, x, y, boxW, boxH, tint);
  drawShadowText(c, centredText(label, Font::Body24, x, y));
}

void drawPanel(Canvas& c, World& w, double x, double y, double boxW, double boxH) {
  drawPicture(c, w, "spr_panel", x, y, boxW, boxH, Color::rgb(80, 100, 150));
}

void drawDimmer(Canvas& c, World& w) {
  const View& v = w.view();
  // drawStretched would silently draw nothing without the picture, leaving the screen undimmed,
  // hence the check and the plain rectangle.
  if (sized(w, "spr_dim")) {
    drawStretched(c, w, "spr_dim", v.x + v.w / 2, v.y + v.h / 2, v.w, v.h);
  } else {
    c.rect(v.x, v.y, v.x + v.w, v.y + v.h, colors::black, 0.6, false);  // as dark as the picture
  }
}

}  // namespace tovik
