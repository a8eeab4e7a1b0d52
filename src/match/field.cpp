/*
 * Sits at the origin and, on the match-preparation screen only, has a timer create the match
 * controls shortly after its own creation.
 */
#include "match/field.h"

#include "game/screens.h"
#include "match/kinds.h"
#include "platform/world.h"

namespace tovik {

void Field::onCreate() {
  x = 0;
  y = 0;
  if (world().currentScreen() == screen::Room4_team_matchprep) arm(kSpawnMatchControls, 1);
}

void Field::onTimer(int k) {
  if (k == kSpawnMatchControls) spawnMatchControls(world());
}

void spawnMatchControls(World& w) {
  w.create(kind::runsim);
  w.create(kind::clickmatchday);
  if (w.kindExists(kind::teamrating)) w.removeAll(kind::teamrating);
}

}  // namespace tovik
