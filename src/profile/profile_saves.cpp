// The profile's saves: three full saves that rewrite baseplayers.dat and read it back, the
// kick-off snapshot, the reset of the club and the forfeit watch's timer.
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/lineup_place.h"
#include "profile/player_data.h"
#include "shell/effects/toast.h"

namespace tovik {

namespace {
constexpr int kForfeitRhythm = 60;
}

void PlayerData::fullSave(const std::array<std::int64_t, 17>& slots, int formationValue, int tacticValue) {
  ValueMap m;
  for (std::size_t n = 1; n <= 16; ++n) m["p" + std::to_string(n)] = Value(static_cast<double>(slots[n]));
  m["formation"] = formationValue;
  m["managername"] = managername;
  m["funds"] = Value(static_cast<double>(funds));
  m["cuplevel"] = Value(static_cast<double>(cuplevel));
  m["cupstage"] = Value(static_cast<double>(cupstage));
  m["managerlevel"] = Value(static_cast<double>(managerlevel));
  m["tactic"] = tacticValue;
  m["morale"] = morale;
  m["fitness"] = fitness;
  m["lasagna"] = Value(static_cast<double>(lasagna));
  m["drink"] = Value(static_cast<double>(drink));
  m["won"] = Value(static_cast<double>(won));
  m["lost"] = Value(static_cast<double>(lost));
  std::optional<ValueMap> back;
  if (svc().storage->saveMap(kFile, m))
    back = svc().storage->loadMap(kFile);
  else
    svc().log->line("baseplayers.dat opslaan mislukt");
  // Without a good copy on disk (the old file after a failed write, or none readable) the club is
  // read from what was just meant to be stored: anything else would quietly undo the player's work.
  reloadFrom(back ? *back : m);
  announceLevelUp();
}

void PlayerData::announceLevelUp() {
  Globals& gl = g();
  if (gl.integer("managerxp") >= managerxp) return;
  raiseToast(world(), "Boom! levelled up as a manager!",
             "You boost your teamstrenght " + fixed2((factor - 1) * 100) + "%");
  gl.set("managerxp", managerxp);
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
  st.saveMap("transferdata.dat", ValueMap{});
  st.saveMap(kFile, newGameValues(true));
  world().restartGame();
}

void PlayerData::checkForfeit() {
  // The booking of a match left unfinished joins here; the watch keeps its rhythm meanwhile.
  arm(kCheckForfeit, kForfeitRhythm);
}

}  // namespace tovik
