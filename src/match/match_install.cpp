// The match area: the opponent and the scouting report.
#include "game/install.h"
#include "match/kinds.h"
#include "match/opponent.h"
#include "platform/host.h"
#include "platform/world.h"

namespace tovik {

void installMatch(Host& host) {
  World& w = host.world();
  w.registerKind<Opponent>(kind::opponent);
}

}  // namespace tovik
