#include "squad/squadpitch.h"

#include "platform/canvas.h"
#include "squad/squad_layout.h"

namespace tovik {

void SquadPitch::onCreate() {
  sprite = "spr_pitch";
  depth = 999;
}

void SquadPitch::onDraw(Canvas& c) {
  // The pitch picture lies on its side: turned upright, our goal line along the bottom of the
  // screen, its width under the line-up's columns and the half-way line near the top row.
  using namespace squadlayout;
  SpriteDraw d;
  d.name = sprite;
  d.x = kKeeperX - kPitchScale * kPitchPictureW / 2;
  d.y = kPitchGoalLineY + kPitchScale * kPitchGoalLineInset;
  d.xscale = d.yscale = kPitchScale;
  d.rotation = 90;
  c.sprite(d);
}

}  // namespace tovik
