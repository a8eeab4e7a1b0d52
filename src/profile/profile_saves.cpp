// The profile's saves: three full saves that rewrite baseplayers.dat and read it back, the
// single-key updates, the kick-off snapshot, the reset of the club and the forfeit watch.
#include "competitions/elite/elite_file.h"
#include "competitions/tourney_file.h"
#include "game/global_keys.h"
#include "game/screens.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/lineup_place.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"
#include "profile/profile_notices.h"

namespace tovik {

namespace {

namespace key = profile_key;

constexpr int kForfeitRhythm = 60;

namespace mark = profile_key::mark;

// The stage result of a forfeited cup match.
constexpr char kForfeitResult[] = "0-3";

}  // namespace

void PlayerData::fullSave(const std::array<std::int64_t, 17>& slots, int formationValue, int tacticValue) {
  ValueMap m = saveValues(slots);
  m[profile_key::formation] = formationValue;
  m[profile_key::tactic] = tacticValue;
  std::optional<ValueMap> back;
  const bool ok = svc().storage->saveMap(kFile, m);
  if (ok)
    back = svc().storage->loadMap(kFile);
  else
    svc().log->line("baseplayers.dat opslaan mislukt");
  // Without a good copy on disk (the old file after a failed write, or none readable) the club is
  // read from what was just meant to be stored: anything else would quietly undo the player's work.
  reloadFrom(back ? *back : m);
  announceLevelUp();
  // Told last, so that it is the notification that stays.
  noteSave(ok);
  tellPendingNotice();
}

void PlayerData::announceLevelUp() {
  Globals& gl = g();
  if (gl.integer(global::managerxp) >= managerxp) return;
  if (notices)
    notices->tell(world(), "Boom! levelled up as a manager!",
                  "You boost your teamstrenght " + fixed2((factor - 1) * 100) + "%");
  gl.set(global::managerxp, managerxp);
}

void PlayerData::saveLineup() {
  // The slots come from the places of the screen; a slot without a place keeps its player, and a
  // screen without places has no line-up to save.
  std::array<std::int64_t, 17> slots = pnumber;
  std::array<bool, 17> seen{};
  bool any = false;
  for (Component* c : world().components()) {
    auto* place = dynamic_cast<LineupPlace*>(c);
    if (!place || place->number < 1 || place->number > 16) continue;
    auto n = static_cast<std::size_t>(place->number);
    if (seen[n]) continue;
    seen[n] = true;
    slots[n] = place->playernumber;
    any = true;
  }
  if (!any) {
    svc().log->line("saveLineup: geen plaatsen op dit scherm");
    return;
  }
  fullSave(slots, formation, tactic);
}

void PlayerData::saveProfile() { fullSave(pnumber, formation, tactic); }

void PlayerData::snapshotLineup() {
  ps = pnumber;
  formations = formation;
  tactics = tactic;
}

void PlayerData::restoreLineup() {
  // Nothing to restore before the first kick-off of this run.
  if (!ps) return;
  fullSave(*ps, formations, tactics);
}

void PlayerData::resetProfile() {
  Storage& st = *svc().storage;
  bool ok = st.saveMap("transferdata.dat", ValueMap{});
  ok = st.saveMap(kFile, newGameValues(true)) && ok;
  // The restart removes every notification: the profile created next tells a failure.
  noteSave(ok);
  world().restartGame();
}

bool PlayerData::saveFunds() { return saveKeys({{profile_key::funds, Value(funds)}}); }

bool PlayerData::saveKeys(const ValueMap& changes) {
  Storage& st = *svc().storage;
  std::optional<ValueMap> stored = st.loadMap(kFile);
  ValueMap m = stored ? std::move(*stored) : saveValues(pnumber);
  for (const auto& [k, v] : changes) m[k] = v;
  const bool ok = st.saveMap(kFile, m);
  if (!ok) svc().log->line("baseplayers.dat bijwerken mislukt");
  noteSave(ok);
  return ok;
}

void PlayerData::checkForfeit() {
  arm(kCheckForfeit, kForfeitRhythm);
  const std::int64_t playing = roundToInt(svc().storage->readNumber(kSection, key::playing, mark::none));
  if (playing != mark::cup && playing != mark::season && playing != mark::friendly) return;
  // Matches are played on the preparation screen: a mark seen anywhere else belongs to a match
  // that was left, most often by closing the game.
  if (world().currentScreen() == screen::Room4_team_matchprep) return;
  bookForfeit(static_cast<int>(playing));
}

// A match left unfinished is a loss, and nothing more: no goals, draws, upkeep or funds. The files
// are written in the order of the match's own booking, the mark last: a run killed half-way
// through leaves the mark, and the next start books the forfeit again rather than lose it.
void PlayerData::bookForfeit(int playing) {
  Storage& st = *svc().storage;
  const bool knockedOut = playing == mark::cup && managerlevel >= kKnockOutLevel;
  if (knockedOut)
    resetStageResults(world());  // a fresh file: the stage's "0-3" would be dropped by it anyway
  else if (playing == mark::cup)
    recordStageResult(world(), kForfeitResult);

  lost += 1;
  ValueMap changes{{key::lost, Value(lost)}};
  if (knockedOut) {
    cupstage = 1;
    changes[key::cupstage] = Value(cupstage);
  }
  saveKeys(changes);
  if (playing == mark::season) addSeasonResult(st, SeasonResult::lost);

  g().set(global::talk, 0);  // the team talk may be held again
  st.writeNumber(kSection, key::playing, mark::none);

  if (!notices) return;
  if (playing == mark::friendly)
    notices->tell(world(), "You forfeited the friendly.", "What an unfriendly thing!");
  else if (playing == mark::season)
    notices->tell(world(), "You forfeited the match!", "What a waste of points!");
  else if (knockedOut)
    notices->tell(world(), "Jeez. Forfeited the match....", "Kicked out of the tournament too...");
  else
    notices->tell(world(), "You forfeited the match!", "What a waste!");
}

}  // namespace tovik
