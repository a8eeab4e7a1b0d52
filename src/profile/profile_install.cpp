#include <memory>

#include "game/install.h"
#include "platform/host.h"
#include "platform/world.h"
#include "profile/developer_buttons.h"
#include "profile/kinds.h"
#include "profile/player_data.h"
#include "profile/profile_notices.h"

namespace tovik {

void installProfile(Host& host, ProfileNotify notify) {
  World& w = host.world();
  // One for the run: whether saves are failing outlives the profiles of the game's restarts.
  auto notices = std::make_shared<ProfileNotices>(std::move(notify));
  w.registerKind<PlayerData>(kind::playerdata, "", [notices](PlayerData& c) { c.notices = notices; });
  w.setProfileKind(kind::playerdata);
  installDeveloperButtons(host);
}

}  // namespace tovik
