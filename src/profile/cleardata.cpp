/*
 * A tap only arms the profile's reset timer; without a profile nothing happens.
 */
#include "platform/world.h"
#include "profile/developer_buttons.h"
#include "profile/player_data.h"

namespace tovik {

void Cleardata::act() {
  if (PlayerData* pd = profile(world())) pd->arm(PlayerData::kResetProfile, 30);
}

}  // namespace tovik
