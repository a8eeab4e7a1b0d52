#include "game/game.h"

#include "game/global_keys.h"
#include "game/install.h"
#include "game/screens.h"
#include "platform/host.h"
#include "platform/portrait.h"
#include "platform/world.h"

namespace tovik {

namespace {
const char* const kStartupOrder[] = {screen::Room0_loadscreen, screen::room0_gdpr, screen::Room2_tutorial,
                                     screen::Room1_startup, screen::Room2_mainmenu};
}

void installGame(Host& host, const GameOptions& opt) {
  World& w = host.world();
  // Every player's face is drawn from his number.
  addPortraitGenerator(host.art());
  w.setGameStart([opt](World& world) {
    // Runs at the start and at every restart of the whole game (globals are cleared before it).
    world.globals().set(global::dev, opt.dev ? 1 : 0);
  });
  // Each area adds its kinds and screens; start-up steps run in this order.
  installProfile(host);
  installShell(host);
  installNavigation(host);
  installSquad(host);
  // The start-up order; a screen no area has built yet stands empty in it.
  std::vector<std::string> order(std::begin(kStartupOrder), std::end(kStartupOrder));
  for (const auto& name : order)
    if (!w.screenExists(name)) w.registerScreen({name, {}, {}});
  w.setScreenOrder(order);
  // Every placed kind exists: a misspelt one fails here, before any screen is built.
  w.checkNames();
}

}  // namespace tovik
