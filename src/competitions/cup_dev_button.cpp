/*
 * A press changes the stage at once, arms the profile save for 1 frame ahead and restarts the
 * screen after 10, so the save comes first; without a profile only the restart happens.
 */
#include "competitions/cup_dev_buttons.h"
#include "platform/world.h"
#include "profile/player_data.h"

namespace tovik {

namespace {
constexpr int kRestartTimer = 1;
constexpr int kRestartFrames = 10;
}  // namespace

void CupDevButton::act() {
  if (PlayerData* pd = profile(world())) {
    changeStage(*pd);
    pd->arm(PlayerData::kSaveProfile, 1);
  }
  arm(kRestartTimer, kRestartFrames);
}

void CupDevButton::onOwnTimer(int k) {
  if (k == kRestartTimer) world().restartScreen();
}

}  // namespace tovik
