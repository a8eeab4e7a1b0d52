/*
 * Turns one number, the squad's total or the opponent's rating, into stars, a verdict and a
 * progress bar. What depends on the rating is worked out in rate, and onDraw only reads the stored
 * results. The club's copy stays current through a timer that onTimer arms again; the opponent's
 * copy is rated once in onCreate and leaves that timer alone. hometeam must therefore be set
 * before onCreate runs.
 */
#include "match/ratings/teamrating.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/screens.h"
#include "match/managing_draw.h"
#include "match/ratings/star_rating.h"
#include "match/runsim.h"
#include "platform/numbers.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "ui/draw.h"

namespace tovik {

namespace {
// The star picture (five stars) at half its size, the verdict under it.
constexpr double kStarsW = 400 / 2.0, kStarsH = 84 / 2.0;
constexpr double kVerdictDy = 40;
// On the squad screen: the label and the bar side by side on their plate above the stars.
constexpr double kPlateDy = -48, kPlateW = 290, kPlateH = 46;
// The label is centred at -60 and at most 110 wide, so it ends at -5, clear of the bar's start at
// 10.
constexpr double kLabelX = -60, kLabelW = 110, kBarX1 = 10, kBarX2 = 126, kBarDy = -50, kBarH = 14;
// Elsewhere: a thin bar under the stars.
constexpr double kThinDy = 24, kThinW = 180, kThinH = 5;
constexpr Color kBarBack = Color::rgb(27, 42, 74);
constexpr Color kBarEmpty = Color::rgb(255, 201, 60), kBarFull = Color::rgb(92, 209, 107);
}  // namespace

void Teamrating::onCreate() {
  World& w = world();
  if (!hometeam) {
    depth = -1002;  // in front of everything on the reveal's black
    const Runsim* controller = w.first<Runsim>();
    rate(controller ? controller->team2rating : 0);
    return;
  }
  const PlayerData* pd = profile(w);
  rate(pd ? pd->squadtotal : 0);
  arm(kRefresh, kRefreshFrames);
}

void Teamrating::onTimer(int k) {
  if (k != kRefresh) return;
  const PlayerData* pd = profile(world());
  rate(pd ? pd->squadtotal : 0);
  arm(kRefresh, kRefreshFrames);
}

// A rating of 3.4 gives three stars, next 4 and progres 40. Exactly 3 still has two stars with
// progres 100, since a band starts only above its threshold.
void Teamrating::rate(double value) {
  rating = value;
  const StarVerdict v = rateStars(value);
  text = v.text;
  next = v.next;
  progres = hometeam ? v.progres : 0;
  stars_ = v.stars;
  colour_ = v.colour;
}

void Teamrating::onDraw(Canvas& c) {
  World& w = world();
  if (hometeam && approxLt(rating, 5)) {
    if (w.currentScreen() == screen::Room4_team) {
      drawPicture(c, w, "spr_rating_plate", x, y + kPlateDy, kPlateW, kPlateH);
      TextDraw label = centredText("TEAM RATING", Font::Body19, x + kLabelX, y + kBarDy);
      fitText(c, label, kLabelW);
      drawShadowText(c, label);
      // A negative rating gives a progres below 0, hence the clamp.
      c.bar(x + kBarX1, y + kBarDy - kBarH / 2, x + kBarX2, y + kBarDy + kBarH / 2, std::clamp(progres, 0.0, 100.0),
            kBarBack, kBarEmpty, kBarFull, true);
      c.rect(x + kBarX1, y + kBarDy - kBarH / 2, x + kBarX2, y + kBarDy + kBarH / 2, colors::black, 1, true);
    } else {
      c.bar(x - kThinW / 2, y + kThinDy, x + kThinW / 2, y + kThinDy + kThinH, std::clamp(progres, 0.0, 100.0), kBarBack, kBarEmpty,
            kBarFull, true);
    }
  }
  // The frames share one position: three stars are frames 0, 1 and 2 laid over each other.
  for (int frame = 0; frame < stars_; ++frame)
    drawPicture(c, w, "spr_rating_stars", x, y, kStarsW, kStarsH, colors::white, 1, frame);
  TextDraw verdict = centredText(text, Font::Title32, x, y + kVerdictDy);
  verdict.color = colors::black;
  drawWithCopy(c, verdict, colour_, -2, -2);
}

void Teamrating::dumpFields(nlohmann::json& out) const {
  out["rating"] = rating;
  out["text"] = text;
  out["next"] = next;
  out["progres"] = progres;
  out["hometeam"] = hometeam;
}

}  // namespace tovik
