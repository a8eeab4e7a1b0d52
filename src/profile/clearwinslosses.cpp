#include "platform/storage.h"
#include "platform/world.h"
#include "profile/developer_buttons.h"
#include "profile/player_data.h"

namespace tovik {

namespace {
constexpr int kRestartTimer = 1;
}

void Clearwinslosses::act() {
  Storage& st = *svc().storage;
  st.updateMap(PlayerData::kFile, {{"lost", 40}, {"won", 0}});
  if (PlayerData* pd = profile(world())) {
    pd->lost = 40;
    pd->won = 0;
    pd->draws = 0;
  }
  st.writeNumber(PlayerData::kSection, "draws", 0);
  arm(kRestartTimer, 10);
}

void Clearwinslosses::onOwnTimer(int k) {
  if (k == kRestartTimer) world().restartGame();
}

}  // namespace tovik
