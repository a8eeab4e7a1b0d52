#include "shell/effects/explosion.h"

#include "platform/art.h"
#include "platform/world.h"
#include "shell/sound/sound.h"

namespace tovik {

void Explosion::onCreate() {
  longLived = true;
  depth = -1000;
  sprite = "spr_burst";
  counter = kStart;
  playEffect(world(), sound::Soundexplosion);
}

void Explosion::onStep() {
  if (--counter <= 1) destroy();
}

void Explosion::onDraw(Canvas& c) {
  // The burst grows and fades over its life; a burst drawn in frames runs through them once.
  double t = static_cast<double>(kStart - counter) / (kStart - 1);
  SpriteDraw d;
  d.name = sprite;
  d.x = x;
  d.y = y;
  d.xscale = d.yscale = 0.6 + 0.8 * t;
  d.rotation = 40 * t;
  d.alpha = 1 - t * t;
  if (svc().art)
    if (const SpriteInfo* si = svc().art->find(sprite); si && si->frames > 1) {
      int f = static_cast<int>(t * si->frames);
      d.frame = f < si->frames ? f : si->frames - 1;
    }
  c.sprite(d);
}

}  // namespace tovik
