#include "platform/world.h"
#include "shell/navigation/gotofunds.h"

namespace tovik {

// The header makes its tap areas everywhere; the match-preparation screen has no way to the shop.
void HeaderGoToFunds::onCreate() {
  depth = -999;
  if (world().currentScreen() == "Room4_team_matchprep") destroy();
}

}  // namespace tovik
