#include "market/claimpoint.h"

#include "market/claim_layout.h"
#include "market/kinds.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

using namespace claimlayout;

void ClaimPoint::onCreate() { depth = 5; }

void ClaimPoint::onDraw(Canvas& c) {
  World& w = world();
  const bool cards = w.exists(kind::transferplayerFREE);
  // Frame 0 points at the cards; frame 1, with nothing to point at, stands in the middle of the
  // empty screen with a closed present.
  const double px = cards ? x : kPointEmptyX;
  drawPicture(c, w, "spr_claim_point", px, y, kPointW, kPointH, colors::white, 1, cards ? 0 : 1);
  drawTitle(c, "REWARD PLAYERS", px + 14, y - 186, Font::Title32);
  TextDraw t = centredText(cards ? "Earned with your cup wins. Tap a player to sign him for free!"
                                 : "Win a cup final to earn a reward player.",
                           Font::Body24, px + 14, y - 60);
  t.wrapWidth = 330;
  t.valign = VAlign::Top;
  drawShadowText(c, t);
}

}  // namespace tovik
