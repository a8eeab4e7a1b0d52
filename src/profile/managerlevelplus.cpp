/*
 * Raises the manager level in the profile, has it saved, then rebuilds the screen.
 */
#include "platform/world.h"
#include "profile/developer_buttons.h"
#include "profile/player_data.h"

namespace tovik {

namespace {
constexpr int kRestartTimer = 1;
}

void Managerlevelplus::act() {
  if (PlayerData* pd = profile(world())) {
    pd->managerlevel += 1;
    pd->arm(PlayerData::kSaveProfile, 1);
  }
  // The save, armed with 1, comes before this restart at 10.
  arm(kRestartTimer, 10);
}

void Managerlevelplus::onOwnTimer(int k) {
  if (k == kRestartTimer) world().restartScreen();
}

}  // namespace tovik
