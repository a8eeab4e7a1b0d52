/*
 * Centres an invisible tap box of the play button's size on the component and hands a tap to the
 * home card through a timer.
 */
#include "competitions/gototournament.h"

#include "competitions/currentplay.h"
#include "competitions/kinds.h"
#include "platform/world.h"

namespace tovik {

void GoToTournament::onCreate() {
  using namespace currentplaylayout;
  hitBox = Box{-kPlayW / 2, -kPlayH / 2, kPlayW / 2, kPlayH / 2};
}

void GoToTournament::onTap(Point) { world().armAll(kind::currentplay, CurrentPlay::kOpenCurrentCompetition, 1); }

}  // namespace tovik
