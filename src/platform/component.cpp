/*
 * Carries out the parts of a component's life that lean on its World: destruction, timers, default
 * drawing and hit testing. Both hit queries go through hitArea, which prefers the explicit box to
 * the picture's size. destroy, svc and g follow world_ unchecked, so it must be set before they
 * are used.
 */
#include "platform/component.h"

#include <algorithm>

#include "platform/art.h"
#include "platform/world.h"

namespace tovik {

bool Component::isA(const std::string& k) const { return world_ && world_->kindIsA(kind_, k); }

Services& Component::svc() const { return world_->svc(); }
Globals& Component::g() const { return world_->globals(); }

void Component::destroy() {
  // A second call, even one made from inside onDestroy, stops here, so the handler runs once.
  if (!alive_) return;
  alive_ = false;
  world_->unindex(this);
  // Since arm refuses a dead component, onDestroy cannot start a new count after this.
  timers_.fill(-1);
  ++world_->depth_;
  onDestroy();
  --world_->depth_;
}

void Component::arm(int k, int frames) {
  if (k < 0 || k >= kTimerCount || !alive_) return;
  if (frames <= 0) {
    timers_[static_cast<std::size_t>(k)] = -1;
    return;
  }
  timers_[static_cast<std::size_t>(k)] = frames;
  // Armed during this frame's timer pass: not counted down until the next frame.
  armedInPass_[static_cast<std::size_t>(k)] = world_ && world_->inTimerPass_ ? world_->frame_ + 1 : 0;
}

void Component::cancel(int k) {
  if (k >= 0 && k < kTimerCount) timers_[static_cast<std::size_t>(k)] = -1;
}

int Component::timer(int k) const {
  if (k < 0 || k >= kTimerCount) return -1;
  return timers_[static_cast<std::size_t>(k)];
}

void Component::onDraw(Canvas& c) {
  if (sprite.empty()) return;
  SpriteDraw d;
  d.name = sprite;
  d.frame = frame;
  d.x = x;
  d.y = y;
  d.xscale = xscale;
  d.yscale = yscale;
  d.rotation = rotation;
  d.tint = tint;
  d.alpha = alpha;
  c.sprite(d);
}

std::optional<Box> Component::hitArea() const {
  if (hitBox) return Box{x + hitBox->x1, y + hitBox->y1, x + hitBox->x2, y + hitBox->y2};
  if (sprite.empty() || !world_ || !world_->svc().art) return std::nullopt;
  const SpriteInfo* info = world_->svc().art->find(sprite);
  if (!info) return std::nullopt;
  double x1 = x - info->originX * xscale;
  double x2 = x + (info->width - info->originX) * xscale;
  double y1 = y - info->originY * yscale;
  double y2 = y + (info->height - info->originY) * yscale;
  // A negative scale swaps the edges: x 500, width 100, originX 20 and xscale -1 give 520 and 420,
  // put back in order here.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return Box{x1, y1, x2, y2};
}

bool Component::hit(Point p) const {
  auto b = hitArea();
  // The far edges are excluded, so a point on the border between two touching boxes hits just one.
  return b && p.x >= b->x1 && p.x < b->x2 && p.y >= b->y1 && p.y < b->y2;
}

Point Component::hitCentre() const {
  auto b = hitArea();
  if (!b) return {x, y};
  return {(b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2};
}

}  // namespace tovik
