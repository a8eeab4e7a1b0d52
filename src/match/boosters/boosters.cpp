/*
 * Slides a picture to the right at a steady step a frame, with two sounds at its start, until its
 * countdown removes it.
 */
#include "match/boosters/boosters.h"

#include <nlohmann/json.hpp>

#include "match/managing_layout.h"
#include "platform/world.h"
#include "shell/sound/sound.h"
#include "ui/draw.h"

namespace tovik {

using namespace managinglayout;

void Boosters::onCreate() {
  longLived = true;
  depth = kBoostersDepth;
  count = kStart;
  playEffect(world(), sound::Soundslurp);
  playEffect(world(), sound::Soundinhaler);
}

void Boosters::onStep() {
  x += kStep;
  // From 120, the count reaches 1 on the 119th step, after 357 units of travel.
  if (--count <= 1) destroy();
}

void Boosters::onDraw(Canvas& c) { drawPicture(c, world(), "spr_boosters", x, y, 150, 84); }

void Boosters::dumpFields(nlohmann::json& out) const { out["count"] = count; }

}  // namespace tovik
