/*
 * Sets up one-off matches from two values, the strength factor and the win bonus. The opponent is
 * fixed at creation, and a tap copies it into the match setup before the screen changes, naming
 * the cup-select screen as the place to return to.
 */
#include "competitions/matchfriendly.h"

#include <nlohmann/json.hpp>

#include "game/screens.h"
#include "match/match_setup.h"
#include "platform/numbers.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

namespace {
using namespace cupselectlayout;
constexpr double kOpponentMorale = 90, kOpponentFitness = 90;
}  // namespace

void MatchFriendly::onCreate() {
  depth = 40;
  // Trimmed by 4 units at the top and 8 at the bottom, so it reaches from -48 to 44 around the
  // centre.
  hitBox = Box{-kFriendlyW / 2, -kFriendlyH / 2 + 4, kFriendlyW / 2, kFriendlyH / 2 - 8};
  const PlayerData* p = profile(world());
  // A squad average of 60 with a factor of -5 gives an opponent of 55; without a profile the
  // factor stands alone.
  opponentstrength = (p ? p->playeraverage : 0) + strengthfactor;
}

void MatchFriendly::onTimer(int k) {
  if (k == kUntint) tint = colors::white;
}

void MatchFriendly::onTap(Point) {
  // The tint comes before the popup test, so a button blocked by a popup still reacts visibly but
  // launches nothing.
  tint = colors::pressed;
  arm(kUntint, kTintFrames);
  if (popupOpen(world())) return;
  createTransition(world());
  MatchSetup setup;
  setup.opponentStrength = opponentstrength;
  setup.opponentMorale = kOpponentMorale;
  setup.opponentFitness = kOpponentFitness;
  setup.matchreward = matchreward;
  setup.bigprize = 0;
  setup.final = 0;
  setup.friendly = 1;
  setup.backroom = screen::Room3_cupselect;
  fillMatchSetup(world(), setup);
  world().gotoScreen(screen::Room4_team_matchprep);
}

void MatchFriendly::onDraw(Canvas& c) {
  // The picture's badge (=, up or down) sits at its left; the labels share the rest.
  const int kind = strengthfactor > 0 ? 1 : strengthfactor < 0 ? 2 : 0;
  // The last argument picks the frame: 0 for an even match, 1 for a stronger opponent, 2 for a
  // weaker one.
  drawPicture(c, world(), "spr_friendly", x, y, kFriendlyW, kFriendlyH, tint, 1, kind);
  const double textX = x + 34;
  const double bodyY = y - 5;
  TextDraw t = centredText(label, Font::Body19, textX, bodyY - 14);
  const double room = kFriendlyW - 100;
  fitText(c, t, room);
  t.color = tint == colors::white ? colors::white : Color::rgb(190, 190, 190);
  drawShadowText(c, t);
  TextDraw b = centredText("WIN BONUS " + numText(matchreward / 1e6) + " MILLION", Font::Small14, textX, bodyY + 16);
  b.color = Color::rgb(255, 226, 122);
  drawShadowText(c, b);
}

void MatchFriendly::dumpFields(nlohmann::json& out) const {
  out["strengthfactor"] = strengthfactor;
  out["matchreward"] = matchreward;
  out["opponentstrength"] = opponentstrength;
  out["label"] = label;
}

}  // namespace tovik
