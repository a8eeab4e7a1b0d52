/*
 * Draws the fixed parts of the cup-select screen over its strip: the ladder, the unlock arrow, the
 * friendly heading and the on-your-way picture. The vote flag and career level are read once at
 * creation, and the showsOnYourWay() test made from them governs both the removal of the link and
 * the picture, so the two cannot disagree while the screen is open.
 */
#include "competitions/tournamentgui.h"

#include <string>

#include <nlohmann/json.hpp>

#include "competitions/matchfriendly.h"
#include "competitions/tournamentparent.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/kinds.h"
#include "ui/draw.h"

namespace tovik {

namespace {
using namespace cupselectlayout;

// The ladder's rows from the first competition down to the elite leagues.
constexpr const char* kRowNames[kLadderRows] = {
    "COFFEE CUP",  "SUNDAY CUP",    "PELLO'S CUP", "FARMERS LEAGUE 2", "FARMERS LEAGUE 1", "PREMIER CUP",
    "MIRAN'S CUP", "CHAMPIONS CUP", "WORLD CUP",   "KORVASS CUP",      "ELITE LEAGUES"};
constexpr double kBadgeW = 34;  // the row number's badge at the left of each row
}  // namespace

// At level 4 this holds regardless of the vote; from level 5 it holds only once voted1 is 1.
bool TournamentGUI::showsOnYourWay() const { return managerlevel < kVoteLevel || voted1 == 1; }

void TournamentGUI::onCreate() {
  depth = 60;
  // This and managerlevel must both be set before showsOnYourWay() is asked below.
  voted1 = static_cast<int>(svc().storage->readNumber(PlayerData::kSection, "voted1", 0));
  const PlayerData* p = profile(world());
  // Without a profile the level is 0, which shows the on-your-way picture but no unlock arrow.
  managerlevel = p ? p->managerlevel : 0;
  // The vote buttons stand where the link would be.
  if (!showsOnYourWay()) world().removeAll(kind::moreZamfiro);
}

void TournamentGUI::onDraw(Canvas& c) {
  World& w = world();
  // Rows are placed by their centres, so the picture starts half a step above the first one.
  const double top = kLadderTop - kLadderStep / 2;
  const double h = kLadderRows * kLadderStep;
  drawStretched(c, w, "spr_ladder", kLadderX, top + h / 2, kLadderW, h + 12);
  for (int row = 1; row <= kLadderRows; ++row) {
    const double rowY = kLadderTop + (row - 1) * kLadderStep;
    // Leaves space for the badge and margins: the name, centred half a badge to the right, stays 3
    // units clear of the badge and 11 from the right edge.
    const double room = kLadderW - kBadgeW - 22;
    TextDraw t = centredText(kRowNames[row - 1], Font::Small14, kLadderX + kBadgeW / 2, rowY);
    fitText(c, t, room);
    drawShadowText(c, t);
    TextDraw n = centredText(std::to_string(row), Font::Small14, kLadderX - kLadderW / 2 + 8 + kBadgeW / 2, rowY);
    n.color = Color::rgb(27, 42, 74);
    c.text(n);
  }
  // Hidden on the last row's level, where no further competition is left to unlock.
  if (managerlevel >= 1 && managerlevel < kLadderRows) {
    // Between the current tile and the locked one beside it.
    const double mid = kCurrentX + (kAfstand + kLockShift) / 2;
    drawPicture(c, w, "spr_strip_arrow", mid, kStripY - 20, 200, 58);
    TextDraw t = centredText("WIN TO UNLOCK", Font::Body19, mid, kStripY + 30);
    drawShadowText(c, t);
  }
  drawShadowText(c, centredText("FRIENDLY MATCHES", Font::Body24, kFriendlyLabelX, kFriendlyLabelY));
  // Everything below belongs to the on-your-way picture, so parts that must always show have to be
  // drawn above this line.
  if (!showsOnYourWay()) return;
  drawPicture(c, w, "spr_cupselect_onyourway", kOnYourWayX, kOnYourWayY, kOnYourWayW, kOnYourWayH);
  const double textX = kOnYourWayX + 40;
  drawShadowText(c, centredText("ON YOUR WAY TO THE TOP", Font::Body19, textX, kOnYourWayY - 18));
  TextDraw t = centredText("Each cup you win opens the next one", Font::Small14, textX, kOnYourWayY + 14);
  drawShadowText(c, t);
}

void TournamentGUI::dumpFields(nlohmann::json& out) const {
  out["voted1"] = voted1;
  out["managerlevel"] = managerlevel;
  out["onyourway"] = showsOnYourWay();
}

}  // namespace tovik
