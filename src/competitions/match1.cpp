/*
 * Shows one stage of a cup and starts its match. Creation takes the opponent's strength from the
 * room's cup holder and the result from storage, then removes the tile if the room's cup is not
 * the entered one. Drawing and tapping both compare the tile's stage with the profile's current
 * stage, so the highlighted tile is also the one that launches.
 */
#include "competitions/match1.h"

#include <nlohmann/json.hpp>

#include "competitions/cuproom_layout.h"
#include "competitions/tourney1.h"
#include "competitions/tourney_file.h"
#include "game/global_keys.h"
#include "game/screens.h"
#include "match/match_setup.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

namespace {
using namespace cuplayout;
constexpr Color kResultInk = Color::rgb(26, 26, 26);
constexpr Color kPlayedShade = Color::rgb(178, 255, 178);
constexpr Color kRetryShade = Color::rgb(255, 125, 101);
constexpr double kLabelDx = -kTileW / 2 + 30;
constexpr double kResultDx = kTileW / 2 - 105;  // the centre of the plate on the right
}  // namespace

Match1::Match1() : displayscore(kYetToPlay) {}

void Match1::onCreate() {
  depth = 0;
  hitBox = Box{-kTileW / 2, -kTileH / 2, kTileW / 2, kTileH / 2};
  Tourney1* cup = cupHolder(world());
  // Uses the stage already set on the tile, so that must be in place before creation; without a
  // cup holder the strength stays 0.
  if (cup) opponentstrength = cup->stageStrength(stage);
  if (std::optional<std::string> r = stageResult(*svc().storage, stage2)) displayscore = *r;
  PlayerData* pd = profile(world());
  // Only the entered competition has stages to show.
  if (!cup || !pd || pd->cuplevel != cup->cuplevel) destroy();
}

Match1::Look Match1::look() const {
  PlayerData* pd = profile(world());
  // The current stage is tested before the stored result, so a stage that was played but not
  // passed still shows as current.
  if (pd && stage == pd->cupstage) return Look::current;
  return displayscore == kNotPlayed ? Look::unplayed : Look::played;
}

void Match1::onDraw(Canvas& c) {
  World& w = world();
  // The order must follow the Look enum, whose value is the index here.
  static constexpr const char* kPictures[] = {"spr_stage_unplayed", "spr_stage_current", "spr_stage_played"};
  const Look l = look();
  drawPicture(c, w, kPictures[static_cast<int>(l)], x, y, kTileW, kTileH);
  Tourney1* cup = cupHolder(w);
  // In a cup of 5 matches, tile 5 reads FINAL and tile 4 reads STAGE 4.
  const std::string label = cup && stage == cup->matches ? "FINAL" : "STAGE " + std::to_string(stage);
  TextDraw t = centredText(label, Font::Title32, x + kLabelDx, y);
  t.halign = HAlign::Left;
  drawShadowText(c, t);
  if (displayscore == kNotPlayed) return;
  TextDraw r = centredText(displayscore, Font::Body19, x + kResultDx, y - 3);
  TextDraw shade = r;
  shade.color = l == Look::current ? kRetryShade : kPlayedShade;
  // The coloured copy is drawn first and 2 units lower, so it shows as an edge beneath the dark
  // text.
  shade.y += 2;
  c.text(shade);
  r.color = kResultInk;
  c.text(r);
}

void Match1::onTap(Point) {
  if (popupOpen(world())) return;
  PlayerData* pd = profile(world());
  Tourney1* cup = cupHolder(world());
  if (pd && cup && stage == pd->cupstage) {
    MatchSetup s;
    s.opponentStrength = opponentstrength;
    s.opponentMorale = 90;
    s.opponentFitness = 90;
    s.matchreward = cup->matchreward;
    s.friendly = 0;
    s.cupstage = pd->cupstage;
    const bool final = pd->cupstage == cup->matches;
    s.final = final ? 1 : 0;
    // The grand prize goes along only with the cup's last stage; earlier stages pass 0 and offer
    // the match reward alone.
    s.bigprize = final ? cup->bigprize : 0;
    fillMatchSetup(world(), s);
    createTransition(world());
    world().gotoScreen(screen::Room4_team_matchprep);
    return;
  }
  clearRedCards(world());
}

void Match1::dumpFields(nlohmann::json& out) const {
  out["stage"] = stage;
  out["stage2"] = stage2;
  out["opponentstrength"] = opponentstrength;
  out["displayscore"] = displayscore;
}

}  // namespace tovik
