/*
 * Hands the closing to Teamtalk::close, which also resumes the suspended world.
 */
#include "match/tactics/exittalk.h"

#include "match/kinds.h"
#include "match/managing_layout.h"
#include "match/tactics/teamtalk.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

using namespace managinglayout;

void Exittalk::onCreate() {
  depth = kExitDepth;
  hitBox = Box{-kExitSize / 2, -kExitSize / 2, kExitSize / 2, kExitSize / 2};
}

void Exittalk::onTap(Point) {
  if (Teamtalk* t = world().first<Teamtalk>()) t->close();
  else world().resumeAll();
  destroy();
}

void Exittalk::onDraw(Canvas& c) { drawPicture(c, world(), "spr_exittalk", x, y, kExitSize, kExitSize); }

}  // namespace tovik
