#include "shell/navigation/headergotofunds.h"

#include "game/screens.h"
#include "platform/world.h"

namespace tovik {

// The header makes its tap areas everywhere; the match-preparation screen has no way to the shop.
void HeaderGoToFunds::onCreate() {
  depth = -999;
  if (world().currentScreen() == screen::Room4_team_matchprep) destroy();
}

}  // namespace tovik
