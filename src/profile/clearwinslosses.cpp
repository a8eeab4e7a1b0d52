/*
 * Resets the match counts in storage and in the live profile, if there is one, then restarts the
 * game on a timer.
 */
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/developer_buttons.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"

namespace tovik {

namespace {
constexpr int kRestartTimer = 1;
}

void Clearwinslosses::act() {
  Storage& st = *svc().storage;
  bool ok = st.updateMap(PlayerData::kFile, {{profile_key::lost, 40}, {profile_key::won, 0}});
  PlayerData* pd = profile(world());
  if (pd) {
    pd->lost = 40;
    pd->won = 0;
    pd->draws = 0;
  }
  // The write stands left of && so that it runs even when the map update failed.
  ok = st.writeNumber(PlayerData::kSection, profile_key::draws, 0) && ok;
  // Told by the profile that the restart creates.
  if (pd) pd->noteSave(ok);
  arm(kRestartTimer, 10);
}

void Clearwinslosses::onOwnTimer(int k) {
  if (k == kRestartTimer) world().restartGame();
}

}  // namespace tovik
