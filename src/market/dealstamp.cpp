#include "market/dealstamp.h"

#include <algorithm>

#include "market/kinds.h"
#include "market/market_layout.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

using namespace marketlayout;

void DealStamp::onCreate() {
  longLived = true;
  suspendable = false;
  depth = -1000;
  x = kStampX;
  y = kStampY;
  // Only the newest deal is stamped.
  for (DealStamp* other : world().all<DealStamp>())
    if (other != this) other->destroy();
}

void DealStamp::onStep() {
  if (++age >= kLife) destroy();
}

void DealStamp::onDraw(Canvas& c) {
  // It lands from larger to its size, then fades at the end of its life.
  const double landing = std::min(1.0, static_cast<double>(age) / kSlam);
  const double s = 1.7 - 0.7 * landing;
  const double a = std::clamp(static_cast<double>(kLife - age) / kFade, 0.0, 1.0) * std::min(1.0, 0.4 + landing);
  drawPicture(c, world(), "spr_deal_stamp", x, y, kStampW * s, kStampH * s, colors::white, a);
  TextDraw t = centredText("DONE DEAL", Font::Big40, x, y - 6 * s);
  t.scale = 1.2 * s;
  t.alpha = a;
  drawShadowText(c, t, 0, 3 * s);
}

}  // namespace tovik
