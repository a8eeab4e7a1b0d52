/*
 * Shows a scouting report whose verdict is worked out once, on creation, while referee, pitch and
 * weather are read from the globals at each draw. The popup global is 1 from creation until the
 * close timer fires. Closing has two stages: a release hides the report at once, and the timer
 * then clears the global and destroys it.
 */
#include "match/matchdaypopup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "match/opponent.h"
#include "match/scouting_layout.h"
#include "platform/numbers.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "ui/draw.h"

namespace tovik {

using namespace scoutlayout;

// The limits rise and the first match wins, so their order matters: -6 itself gives THEY LOOK
// STRONG, and 2.2 still gives COMPARABLE TO YOU.
const char* scoutingVerdict(double d) {
  if (approxLt(d, -6)) return "FRIGHTINGLY STRONG";
  if (approxLt(d, -2.9)) return "THEY LOOK STRONG";
  if (approxLe(d, 2.2)) return "COMPARABLE TO YOU";
  if (approxLe(d, 4)) return "LOOKS BEATABLE";
  return "EASY WIN";
}

// A report waiting for its close timer still exists but doesn't count as open.
MatchdayPopup* openScoutingReport(World& w) {
  for (MatchdayPopup* r : w.all<MatchdayPopup>())
    if (!r->closing) return r;
  return nullptr;
}

void MatchdayPopup::onCreate() {
  World& w = world();
  depth = kReportDepth;
  x = kPanelX;
  y = kPanelY;
  // The dimming covers the whole view, and so does the report: a release anywhere closes it.
  const View& v = w.view();
  // The box is relative to x and y, hence the subtractions; it covers at least 0 to 1750 by 0 to
  // 1000, even in a smaller view.
  hitBox = Box{std::min(0.0, v.x) - x, std::min(0.0, v.y) - y, std::max(1750.0, v.x + v.w) - x,
               std::max(1000.0, v.y + v.h) - y};
  const PlayerData* club = profile(w);
  const Opponent* opponent = w.first<Opponent>();
  // A missing club or opponent counts as 0. A club average of 70 against 75 gives -5, THEY LOOK
  // STRONG.
  verdict = scoutingVerdict((club ? club->playeraverage : 0) - (opponent ? opponent->lineupavg : 0));
  g().set(global::popup, 1);
}

void MatchdayPopup::onDraw(Canvas& c) {
  World& w = world();
  drawDimmer(c, w);
  drawPicture(c, w, "spr_scout_panel", x, y, kPanelW, kPanelH);
  drawTitle(c, verdict, x, y + kVerdictY, Font::Title32);
  const char* captions[3] = {"REFEREE", "PITCH", "WEATHER"};
  const std::string values[3] = {g().text(global::ref), g().text(global::pitch), g().text(global::weather)};
  for (int i = 0; i < 3; ++i) {
    TextDraw caption = centredText(captions[i], Font::Body19, x, y + kRowY[i] + kCaptionDy);
    caption.color = Color::rgb(255, 226, 122);  // the art's light yellow
    drawShadowText(c, caption);
    drawShadowText(c, centredText(values[i], Font::Body24, x, y + kRowY[i] + kValueDy));
  }
}

void MatchdayPopup::onRelease(Point) { closeReport(); }

void MatchdayPopup::closeReport() {
  // A repeated call must not arm the timer again.
  if (closing) return;
  closing = true;
  visible = false;
  hitBox.reset();  // no picture either: nothing is over it any more
  arm(kFinishClose, 1);
}

void MatchdayPopup::onTimer(int k) {
  if (k != kFinishClose) return;
  g().set(global::popup, 0);
  destroy();
}

void MatchdayPopup::dumpFields(nlohmann::json& out) const {
  out["verdict"] = verdict;
  out["closing"] = closing;
}

}  // namespace tovik
