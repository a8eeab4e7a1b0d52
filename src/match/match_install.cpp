// The match area: the opponent and the scouting report.
#include "game/install.h"
#include "game/screens.h"
#include "match/clickmatchday.h"
#include "match/kinds.h"
#include "match/matchdaypopup.h"
#include "match/opponent.h"
#include "match/scoreboard.h"
#include "platform/host.h"
#include "platform/world.h"

namespace tovik {

void installMatch(Host& host) {
  World& w = host.world();
  w.registerKind<Opponent>(kind::opponent);
  w.registerKind<ClickMatchday>(kind::clickmatchday);
  w.registerKind<MatchdayPopup>(kind::matchdaypopup);
  w.registerKind<Scoreboard>(kind::scoreboard);
  // The SCOUT button stands on the preparation screen from the moment it opens.
  w.extendScreen(screen::Room4_team_matchprep, {}, [](World& world) { world.create(kind::clickmatchday); });
}

}  // namespace tovik
