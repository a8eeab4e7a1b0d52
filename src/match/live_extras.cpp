/*
 * Looks up the first scoreboard component and hands it out only while its matchexperience flag is
 * set, otherwise null.
 */
#include "match/live_extras.h"

#include "match/kinds.h"
#include "match/scoreboard.h"
#include "platform/world.h"

namespace tovik {

Scoreboard* runningScoreboard(World& w) {
  auto* board = dynamic_cast<Scoreboard*>(w.first(kind::scoreboard));
  return board && board->matchexperience ? board : nullptr;
}

}  // namespace tovik
