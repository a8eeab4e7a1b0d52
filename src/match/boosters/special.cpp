/*
 * Shows a gift that waits for one tap, pays out drinks at once and then flies off. A single timer
 * serves both the wait and the flight, and the end of the playback removes the gift in either
 * state.
 */
#include "match/boosters/special.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "match/managing_layout.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/effects/match_playback.h"
#include "ui/draw.h"

namespace tovik {

using namespace managinglayout;

namespace {
constexpr double kGiftSize = 130, kBottleW = 56, kBottleH = 90, kBottleDx = 86;
}  // namespace

void Special::onCreate() {
  depth = kGiftDepth;
  x = kGiftX;
  y = kGiftY;
  // Stretched to the right by the bottle's offset, so a tap on the bottle beside the present
  // counts too.
  hitBox = Box{-kGiftSize / 2, -kGiftSize / 2, kGiftSize / 2 + kBottleDx, kGiftSize / 2};
  tapped = false;
  arm(kRemove, kLife);
}

void Special::onStep() {
  if (!playbackRunning(world())) {
    destroy();
    return;
  }
  if (tapped) {
    // Splits the speed evenly over both axes: 5 along the diagonal is about 3.54 units each way a
    // frame.
    const double step = kSpeed * std::numbers::sqrt2 / 2;
    x += step;
    y -= step;
  }
}

void Special::onTimer(int k) {
  if (k == kRemove) destroy();
}

void Special::onTap(Point) {
  if (tapped) return;
  tapped = true;
  // The same timer is armed again with the flight time, so the gift leaves 120 frames after the
  // tap.
  arm(kRemove, kFlight);
  if (PlayerData* pd = profile(world())) pd->drink += kDrinks;
}

void Special::onDraw(Canvas& c) {
  World& w = world();
  if (!tapped) drawPicture(c, w, "spr_gift", x, y, kGiftSize, kGiftSize);
  drawPicture(c, w, "spr_water_bottle", x + kBottleDx, y + 10, kBottleW, kBottleH);
  if (tapped) drawShadowText(c, centredText("+1", Font::Big40, x, y), 0, 2);
}

void Special::dumpFields(nlohmann::json& out) const { out["tapped"] = tapped; }

}  // namespace tovik
