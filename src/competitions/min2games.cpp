/*
 * Sends a cup at stage 2 or later back to stage 1; lower stages stay as they are.
 */
#include "competitions/cup_dev_buttons.h"
#include "profile/player_data.h"

namespace tovik {

void Min2Games::changeStage(PlayerData& pd) {
  if (pd.cupstage >= 2) pd.cupstage = 1;
}

}  // namespace tovik
