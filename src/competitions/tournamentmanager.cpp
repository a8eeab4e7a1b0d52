#include "competitions/tournamentmanager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "competitions/cuproom_layout.h"
#include "competitions/tourney1.h"
#include "competitions/tourney_file.h"
#include "game/global_keys.h"
#include "game/screens.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

namespace {
constexpr char kPicture[] = "spr_cup_enter";
constexpr char kAsk[] = "ARE YOU READY FOR THIS?";
}  // namespace

void TournamentManager::onCreate() {
  using namespace cuplayout;
  depth = -5;
  PlayerData* pd = profile(world());
  Tourney1* cup = cupHolder(world());
  if (!pd || !cup) return;
  // A won competition is dropped from memory in the next room opened; the next save stores it.
  if (pd->managerlevel > 1 && pd->cuplevel < pd->managerlevel && world().currentScreen() != screen::Room3_cup)
    pd->cuplevel = 0;
  const bool won = pd->managerlevel > cup->cuplevel;
  // A stage past the final (or before the first) of a competition still being played is held to
  // its stages; a won competition keeps the stage after its final.
  if (pd->cuplevel == cup->cuplevel && !won)
    pd->cupstage = std::clamp<std::int64_t>(pd->cupstage, 1, std::max(1, cup->matches));
  closed_ = pd->cuplevel == cup->cuplevel || won;
  if (!closed_) {
    sprite = kPicture;
    fitPicture(*this, kEntryW, kEntryH);
  }
  if (won) arm(kLeaveFinishedCup, 1);
}

void TournamentManager::onDraw(Canvas& c) {
  if (closed_) return;
  using namespace cuplayout;
  drawPicture(c, world(), sprite, x, y, kEntryW, kEntryH, tint, alpha);
  PlayerData* pd = profile(world());
  Tourney1* cup = cupHolder(world());
  if (pd && cup && pd->cuplevel == 0 && pd->managerlevel <= cup->cuplevel)
    drawShadowText(c, centredText(kAsk, Font::Title32, x, y - kEntryH / 2 - 50));
}

void TournamentManager::onTap(Point) {
  if (!closed_) enterCup();
}

void TournamentManager::enterCup() {
  PlayerData* pd = profile(world());
  Tourney1* cup = cupHolder(world());
  // Refused without a word: another competition is on, or the fee cannot be paid.
  if (!pd || !cup || pd->cuplevel != 0 || pd->funds - cup->entryfee < 0) return;
  pd->cuplevel = cup->cuplevel;
  pd->funds -= cup->entryfee;
  pd->cupstage = 1;
  const bool ok = svc().storage->updateMap(PlayerData::kFile, {{profile_key::cuplevel, pd->cuplevel},
                                                               {profile_key::funds, pd->funds},
                                                               {profile_key::cupstage, pd->cupstage}});
  pd->noteSave(ok);
  resetStageResults(world());
  arm(kRestartCupRoom, 1);
  g().set(global::cupstage, 0);
  g().set(global::impulse, 1);
}

void TournamentManager::onTimer(int k) {
  if (k == kRestartCupRoom) {
    createTransition(world());
    world().restartScreen();
    destroy();
  } else if (k == kLeaveFinishedCup) {
    world().gotoScreen(screen::Room3_cupselect);
  }
}

void TournamentManager::dumpFields(nlohmann::json& out) const { out["closed"] = closed_; }

}  // namespace tovik
