#include "game/game.h"

#include "game/global_keys.h"
#include "game/install.h"
#include "game/screens.h"
#include "match/kinds.h"
#include "platform/host.h"
#include "platform/world.h"
#include "profile/kinds.h"
#include "shell/effects/toast.h"
#include "shell/kinds.h"
#include "shell/startup/startup_install.h"
#include "sound/catalogue.h"
#include "squad/portrait/portrait.h"

namespace tovik {

namespace {
const char* const kStartupOrder[] = {screen::Room0_loadscreen, screen::room0_gdpr, screen::Room2_tutorial,
                                     screen::Room1_startup, screen::Room2_mainmenu};
}

void installGame(Host& host, const GameOptions& opt) {
  World& w = host.world();
  // The game's sounds: a backend that synthesises starts making them now, before the first screen.
  host.audio().setCatalogue(sound::catalogue());
  // Every player's face is drawn from his number.
  addPortraitGenerator(host.art());
  // The long-lived components every start (and every restart) of the whole game creates, in this
  // order, before the first screen: the club record, the display scaling, the sound control, the
  // opponent (the club record asks for its first name, which it rolls in the first frame); the
  // bonuses' area adds the reward controller after them.
  w.setGameStart([opt](World& world) {
    world.globals().set(global::dev, opt.dev ? 1 : 0);  // globals are cleared before this runs
    world.create(kind::playerdata);
    world.create(kind::ScaleController);
    if (!world.exists(kind::soundcontrol)) world.create(kind::soundcontrol);
    world.create(kind::opponent);
  });
  // Each area adds its kinds and screens; start-up steps run in this order.
  // The profile speaks through the notification; the start-up screens and the display scaling
  // follow it.
  installProfile(host, [](World& world, const std::string& message, const std::string& message2) {
    raiseToast(world, message, message2);
  });
  installStartup(host);
  installShell(host);
  installNavigation(host);
  installSquad(host);
  installMatch(host);
  installCupRooms(host);
  installCupSelect(host);
  installMarket(host);
  installClaims(host);
  installHome(host);
  installRewards(host);
  // The start-up order; a screen no area has built yet stands empty in it.
  std::vector<std::string> order(std::begin(kStartupOrder), std::end(kStartupOrder));
  for (const auto& name : order)
    if (!w.screenExists(name)) w.registerScreen({name, {}, {}});
  w.setScreenOrder(order);
  // Every placed kind exists: a misspelt one fails here, before any screen is built.
  w.checkNames();
}

}  // namespace tovik
