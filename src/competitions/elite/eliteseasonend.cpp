/*
 * Picks the picture and analytics event for a finished season from numbers copied off the league
 * panel, then waits for a tap. onCreate raises the popup global and arms the timer that makes the
 * popup tappable; the accepted tap lowers the global and destroys the popup. The result is worked
 * out once, so later changes to the panel do not reach a popup already shown.
 */
#include "competitions/elite/eliteseasonend.h"

#include <nlohmann/json.hpp>

#include "competitions/elite/elite_file.h"
#include "competitions/elite/matchseasons.h"
#include "competitions/elite/season_layout.h"
#include "game/global_keys.h"
#include "platform/analytics.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "ui/draw.h"

namespace tovik {

namespace {

using namespace seasonlayout;

struct Outcome {
  EliteSeasonEnd::Picture picture;
  const char* event;  // nullptr: none
};

// What a finished season shows and reports, by its division, whether it reached the threshold and
// whether the top division was won before.
Outcome outcomeOf(int div, bool reached, bool titleBefore) {
  using E = EliteSeasonEnd;
  // The top division has no promotion: reaching the threshold is a title, and titleBefore decides
  // between the first and a repeated one.
  if (div == kTopDivision) {
    if (!reached) return {E::relegation, "Elite:1:relegation"};
    return titleBefore ? Outcome{E::repeatTitle, "Elite:1:champion2"}
                       : Outcome{E::firstTitle, "Elite:1:champion"};
  }
  if (div == kEntryDivision)
    return reached ? Outcome{E::promotion, "Elite:5:promotion"} : Outcome{E::ownPicture, nullptr};
  // Divisions 2, 3 and 4 share their events, so the reports do not tell these three apart.
  return reached ? Outcome{E::promotion, "Elite:2,3,4:promotion"}
                 : Outcome{E::relegation, "Elite:2,3,4:relegation"};
}

}  // namespace

void EliteSeasonEnd::onCreate() {
  // Above the room's buttons and the menu, which stand at -1000.
  depth = -1001;
  hitBox = Box{-kPopupW / 2, -kPopupH / 2, kPopupW / 2, kPopupH / 2};
  // Copied before outcomeOf is called, which needs the numbers. Without a panel the fields keep
  // their defaults.
  if (const MatchSeasons* panel = seasonPanel(world())) {
    points = panel->points;
    promo = panel->promo;
    currentdiv = panel->currentdiv;
  }
  g().set(global::popup, 1);
  const PlayerData* pd = profile(world());
  // Points equal to the threshold count as reached: 17 of 17 in division 2 is a promotion. A
  // missing profile counts as no earlier title.
  const Outcome o = outcomeOf(currentdiv, points >= promo, pd && pd->ec != 0);
  sprite = "spr_elite_seasonend";
  frame = o.picture;
  // The missed season of the entry division has no event, and the analytics service may be absent;
  // the popup works the same in both cases.
  if (o.event)
    if (Analytics* a = svc().analytics) a->event(o.event);
  arm(kBecomeTappable, kTappableAfter);
}

void EliteSeasonEnd::onTimer(int k) {
  if (k == kBecomeTappable) tappable = true;
}

void EliteSeasonEnd::onTap(Point) {
  // An early tap changes nothing, so the popup global stays 1 for as long as the popup stands.
  if (!tappable) return;
  g().set(global::popup, 0);
  destroy();
}

void EliteSeasonEnd::onDraw(Canvas& c) {
  // Painted from back to front. The backing is 1.25 times the popup's size and shows an eighth of
  // the width or height on each side, but the hit box covers the inner picture only.
  drawDimmer(c, world());
  drawPicture(c, world(), "spr_popup_bg", x, y, kPopupW * 1.25, kPopupH * 1.25);
  drawPicture(c, world(), sprite, x, y, kPopupW, kPopupH, colors::white, 1, frame);
}

void EliteSeasonEnd::dumpFields(nlohmann::json& out) const {
  out["points"] = points;
  out["promo"] = promo;
  out["currentdiv"] = currentdiv;
  out["tappable"] = tappable;
  out["picture"] = frame;
}

}  // namespace tovik
