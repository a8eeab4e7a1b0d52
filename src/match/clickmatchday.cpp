#include "match/clickmatchday.h"

#include "match/kinds.h"
#include "match/matchdaypopup.h"
#include "match/scouting_layout.h"
#include "platform/world.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

using namespace scoutlayout;

void ClickMatchday::onCreate() {
  x = kButtonX;
  y = kButtonY;
  hitBox = Box{-kButtonW / 2, -kButtonH / 2, kButtonW / 2, kButtonH / 2};
}

void ClickMatchday::onDraw(Canvas& c) {
  drawPicture(c, world(), "spr_btn_scout", x, y, kButtonW, kButtonH, tint);
  // The body's centre sits a little above the picture's, over its shadow.
  drawShadowText(c, centredText("SCOUT", Font::Body24, x, y - 3));
}

void ClickMatchday::onRelease(Point) {
  tint = colors::pressed;
  arm(kUntint, kTintFrames);
  toggleScoutingReport();
}

void ClickMatchday::onTimer(int k) {
  if (k == kUntint) tint = colors::white;
}

void ClickMatchday::toggleScoutingReport() {
  World& w = world();
  if (MatchdayPopup* open = openScoutingReport(w)) {
    open->closeReport();
    return;
  }
  // Another popup holds the screen: the report does not open over it.
  if (popupOpen(w)) return;
  w.create(kind::matchdaypopup);
}

}  // namespace tovik
