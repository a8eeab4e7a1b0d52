/*
 * Draws a cup room's information panel in layers: the board, the cup's picture, the trophy and
 * then the texts. The room's cup holder chooses the pictures, while the profile decides whether
 * the elite board or the stage list's backdrop appears. In the elite leagues the division is read
 * from the season panel at each draw, so the board follows it without a copy of its own.
 */
#include "competitions/tournament1b.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "competitions/cuproom_layout.h"
#include "competitions/elite/elite_file.h"
#include "competitions/elite/matchseasons.h"
#include "competitions/tourney1.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/kinds.h"
#include "ui/draw.h"

namespace tovik {

namespace {
using namespace cuplayout;
constexpr char kBackground[] = "spr_cup_info_back";
constexpr char kEliteBackground[] = "spr_elite_division";  // frame = division - 1
constexpr char kPicture[] = "spr_cup_info";
constexpr char kStageList[] = "spr_stage_list";
constexpr char kStars[] = "spr_stars";
constexpr char kTrophy[] = "spr_trophy";
// Places inside the panel, from its centre.
constexpr double kTrophyDy = -150, kTrophySize = 190;
constexpr double kNameDy = 0, kStarsDy = 68, kStyleDy = 132, kPrizeDy = 196;
}  // namespace

constexpr double kPrizeMaxW = 430;  // inside the panel's navy field

// Difficulties 0 and 1 share frame 0, and 5 gives frame 4, the last one.
int Tournament1B::starFrame(int difficulty) { return std::clamp(difficulty - 1, 0, 4); }

void Tournament1B::onCreate() {
  depth = 10;
  // The check keeps a second menu from being made when the room already has one.
  if (!world().exists(kind::only1menu)) world().create(kind::only1menu);
}

void Tournament1B::onDraw(Canvas& c) {
  World& w = world();
  Tourney1* cup = cupHolder(w);
  PlayerData* pd = profile(w);
  // A room without a cup holder is drawn with the first cup's pictures.
  const int level = cup ? cup->cuplevel : 1;
  // In the elite leagues the board behind the panel takes the colour of the season's division.
  if (pd && pd->cuplevel > 10) {
    const MatchSeasons* season = seasonPanel(w);
    // With no season panel in the room, the board falls back to the entry division.
    const int div = std::clamp(season ? season->currentdiv : kEntryDivision, kTopDivision, kEntryDivision);
    drawPicture(c, w, kEliteBackground, x, y, kInfoW + 40, kInfoH + 40, colors::white, 1, div - 1);
  } else {
    drawPicture(c, w, kBackground, x, y, kInfoW + 40, kInfoH + 40);
  }
  drawPicture(c, w, kPicture, x, y, kInfoW, kInfoH, colors::white, 1, std::clamp(level - 1, 0, 10));
  // The backdrop needs the entered cup to be this room's cup. Level 11 is left out because the
  // season panel takes the place of the stage list there.
  if (pd && cup && pd->cuplevel == cup->cuplevel && pd->cuplevel < 11)
    drawPicture(c, w, kStageList, kListX, kListY, kListW, kListH);
  drawPicture(c, w, kTrophy, x, y + kTrophyDy, kTrophySize, kTrophySize, colors::white, 1, std::clamp(level - 1, 0, 10));
  drawShadowText(c, centredText(name, Font::Big40, x, y + kNameDy));
  drawPicture(c, w, kStars, x, y + kStarsDy, 300, 64, colors::white, 1, starFrame(difficulty));
  drawShadowText(c, centredText(styletext, Font::Body24, x, y + kStyleDy));
  // The longest prize line ("22 M PER MATCH") is narrowed to stay inside the panel.
  TextDraw prize = centredText("GRAND PRIZE: " + prizetext, Font::Title32, x, y + kPrizeDy);
  // Must run before the draw, since it changes the text object that is drawn next.
  fitText(c, prize, kPrizeMaxW);
  drawShadowText(c, prize);
}

void Tournament1B::dumpFields(nlohmann::json& out) const {
  out["name"] = name;
  out["difficulty"] = difficulty;
  out["stars"] = starFrame(difficulty);
  out["styletext"] = styletext;
  out["prizetext"] = prizetext;
}

}  // namespace tovik
