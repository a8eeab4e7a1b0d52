/*
 * Writes a match's starting values to two places, the opponent component and the globals, and ends
 * by resetting the red cards. Values are overwritten on each call, except the two optional ones.
 */
#include "match/match_setup.h"

#include "game/global_keys.h"
#include "match/kinds.h"
#include "match/opponent.h"
#include "platform/globals.h"
#include "platform/world.h"

namespace tovik {

void clearRedCards(World& world) {
  Globals& g = world.globals();
  // The name keys are reset to the number 0 as well, not to an empty text.
  for (const char* key : {global::redcard1, global::redcard2, global::redcardname1, global::redcardname2,
                          global::redcardname12nd, global::redcardname22nd})
    g.set(key, 0.0);
}

void fillMatchSetup(World& world, const MatchSetup& setup) {
  // Without an opponent its three values are dropped, while the globals are still written.
  if (auto* o = dynamic_cast<Opponent*>(world.first(kind::opponent))) {
    o->lineupavg = setup.opponentStrength;
    o->morale = setup.opponentMorale;
    o->fitness = setup.opponentFitness;
  }
  Globals& g = world.globals();
  g.set(global::matchreward, static_cast<double>(setup.matchreward));
  g.set(global::bigprize, static_cast<double>(setup.bigprize));
  g.set(global::final, static_cast<double>(setup.final));
  g.set(global::friendly, static_cast<double>(setup.friendly));
  // An unset optional leaves the global as an earlier writer left it.
  if (setup.cupstage) g.set(global::cupstage, static_cast<double>(*setup.cupstage));
  if (setup.backroom) g.set(global::backroom, *setup.backroom);
  clearRedCards(world);
}

}  // namespace tovik
