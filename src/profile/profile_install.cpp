#include "game/install.h"
#include "platform/host.h"
#include "platform/world.h"
#include "profile/developer_buttons.h"
#include "profile/player_data.h"
#include "shell/startup/startup_install.h"

namespace tovik {

void installProfile(Host& host) {
  World& w = host.world();
  w.registerKind<PlayerData>("playerdata");
  w.setProfileKind("playerdata");
  w.addGameStart([](World& world) { world.create("playerdata"); });
  installDeveloperButtons(host);
  installStartup(host);
}

}  // namespace tovik
