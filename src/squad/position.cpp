/*
 * Turns a slot number into a squad place holding that slot's saved player, and finds places again
 * by slot or by point. The number must be set before onCreate runs, since the club record is read
 * there and the timer later builds the card's kind from it.
 */
#include "squad/position.h"

#include <cmath>
#include <limits>

#include "platform/world.h"
#include "profile/player_data.h"
#include "squad/kinds.h"
#include "squad/squad_layout.h"
#include "ui/draw.h"

namespace tovik {

using namespace squadlayout;

void Position::onCreate() {
  sprite = "spr_place";
  depth = 99;
  hitBox = Box{-kPlaceHalfW, -kPlaceHalfH, kPlaceHalfW, kPlaceHalfH};
  // Without a club record, or with a number outside 1..kSlots, the place keeps its defaults: name
  // "empty" and letter "E".
  if (PlayerData* pd = profile(world()); pd && number >= 1 && number <= kSlots) {
    auto n = static_cast<std::size_t>(number);
    name = pd->p[n];
    main = pd->pmain[n];
    type = pd->ptype[n];
    playernumber = pd->pnumber[n];
  }
  arm(kCreateCard, kCardDelay);
}

void Position::onTimer(int k) {
  // Position is read when the timer fires, so the card lands where the place stands then.
  if (k == kCreateCard) world().create(kind::numbered(kind::playercard, number), x, y);
}

void Position::onDraw(Canvas& c) {
  Component::onDraw(c);
  TextDraw t = centredText(std::to_string(number), Font::Small14, x, y);
  t.color = colors::black;
  c.text(t);
  t.x -= 1;
  t.y -= 1;
  t.color = colors::white;
  c.text(t);
}

Position* placeOfSlot(World& w, int slot) {
  for (Position* p : w.all<Position>())
    if (p->number == slot) return p;
  return nullptr;
}

Position* placeAt(World& w, Point pt) {
  Position* best = nullptr;
  double bestDist = std::numeric_limits<double>::infinity();
  for (Position* p : w.all<Position>()) {
    if (!p->active() || !p->hit(pt)) continue;
    double d = std::hypot(p->x - pt.x, p->y - pt.y);
    // The strict comparison keeps the first of two equally near places.
    if (d < bestDist) {
      bestDist = d;
      best = p;
    }
  }
  return best;
}

}  // namespace tovik
