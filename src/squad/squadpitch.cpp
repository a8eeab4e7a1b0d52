#include "squad/squadpitch.h"

#include <iterator>

#include "platform/canvas.h"
#include "platform/world.h"
#include "squad/squad_layout.h"

namespace tovik {

void SquadPitch::onCreate() {
  sprite = "spr_pitch";
  depth = 999;
}

void SquadPitch::onDraw(Canvas& c) {
  using namespace squadlayout;
  const double left = kKeeperX - kPitchScale * kPitchPictureW / 2, right = kKeeperX + kPitchScale * kPitchPictureW / 2;
  // A soft shadow either side of the pitch's rim, from the top of the view to its foot, so the
  // pitch lies on the background instead of ending in a hard line.
  const View& v = world().view();
  constexpr double kShadeStep = 2;
  constexpr double kShade[] = {0.2, 0.15, 0.11, 0.07, 0.04, 0.02};
  for (std::size_t i = 0; i < std::size(kShade); ++i) {
    const double in = static_cast<double>(i) * kShadeStep, out = in + kShadeStep;
    c.rect(left - out, v.y, left - in, v.y + v.h, colors::black, kShade[i], false);
    c.rect(right + in, v.y, right + out, v.y + v.h, colors::black, kShade[i], false);
  }
  // The pitch picture lies on its side: turned upright, our goal line along the bottom of the
  // screen, its width under the line-up's columns and the half-way line near the top row.
  SpriteDraw d;
  d.name = sprite;
  d.x = left;
  d.y = kPitchGoalLineY + kPitchScale * kPitchGoalLineInset;
  d.xscale = d.yscale = kPitchScale;
  d.rotation = 90;
  c.sprite(d);
}

}  // namespace tovik
