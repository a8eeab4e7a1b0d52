// The profile's saves: three full saves that rewrite baseplayers.dat and read it back, the
// kick-off snapshot, the reset of the club and the forfeit watch's timer.
#include "game/global_keys.h"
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
constexpr int kForfeitRhythm = 60;
}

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

void PlayerData::checkForfeit() {
  // The booking of a match left unfinished joins here; the watch keeps its rhythm meanwhile.
  arm(kCheckForfeit, kForfeitRhythm);
}

}  // namespace tovik
