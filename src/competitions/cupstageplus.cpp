/*
 * Moves the cup stage on: 3 becomes 4, but manager level 0 gives stage 1.
 */
#include "competitions/cup_dev_buttons.h"
#include "profile/player_data.h"

namespace tovik {

void CupStagePlus::changeStage(PlayerData& pd) { pd.cupstage = pd.managerlevel == 0 ? 1 : pd.cupstage + 1; }

}  // namespace tovik
