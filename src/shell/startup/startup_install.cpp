/*
 * Registers the start-up component kinds with the world, then the screens built from them. The
 * link addresses come from the host's configuration and are handed to each link component by its
 * kind's setup function. Screen callbacks load or release art groups, record the last room, or
 * pass a screen over when its flag is stored.
 */
#include "shell/startup/startup_install.h"

#include <functional>
#include <string>

#include "game/global_keys.h"
#include "game/screens.h"
#include "platform/canvas.h"
#include "platform/host.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "shell/kinds.h"
#include "shell/startup/autoadvance.h"
#include "shell/startup/gameloader.h"
#include "shell/startup/gdprscreen.h"
#include "shell/startup/logo.h"
#include "shell/startup/morezamfiro.h"
#include "shell/startup/readlink_1.h"
#include "shell/startup/scalecontroller.h"
#include "shell/startup/startupbackdrop.h"

namespace tovik {

namespace {

// The lambda keeps the pointer, not the text, so picture must outlive the registration; the string
// literals used here do.
Placed backdrop(const char* picture) {
  // Full-screen pictures are drawn from the play area's top-left corner.
  return place<StartupBackdrop>(kind::startupbackdrop, 0, 0,
                                [picture](StartupBackdrop& c) { c.sprite = picture; });
}

// A screen passed over once its flag is stored.
std::function<void(World&)> skipWhenStored(const char* key) {
  // key is also held as a bare pointer and needs the same lifetime.
  return [key](World& w) {
    // A flag that was never written reads as the default 0, so the screen stays.
    if (w.svc().storage->readNumber("profile data", key, 0) == 1) w.gotoNextScreen();
  };
}

}  // namespace

void installStartup(Host& host) {
  World& w = host.world();
  // The lambdas below copy these strings, because the locals are gone once this function returns.
  std::string privacy = host.config("links", "privacy");
  std::string channel = host.config("links", "channel");

  w.registerKind<Gameloader>(kind::gameloader);
  w.registerKind<Gdprscreen_1>(kind::gdprscreen_1);
  w.registerKind<Gdprscreen>(kind::gdprscreen, kind::gdprscreen_1);
  w.registerKind<Readlink_1>(kind::readlink_1, "", [privacy](Readlink_1& c) { c.url = privacy; });
  // Same class as readlink_1 under a second kind, with the address set up again for it.
  w.registerKind<Readlink_1>(kind::readlink, kind::readlink_1, [privacy](Readlink_1& c) { c.url = privacy; });
  w.registerKind<Logo>(kind::logo);
  w.registerKind<Autoadvance>(kind::autoadvance);
  w.registerKind<MoreZamfiro>(kind::moreZamfiro, "", [channel](MoreZamfiro& c) { c.url = channel; });
  w.registerKind<ScaleController>(kind::ScaleController);
  w.registerKind<StartupBackdrop>(kind::startupbackdrop);

  w.registerScreen({screen::Room0_loadscreen,
                    {{kind::gameloader, 875, 500, {}}},
                    [](World& world) { world.svc().canvas->loadGroup("startup"); }});
  // Gdprscreen_1::onTimer writes the "gdpr" flag that skips this screen on later visits.
  w.registerScreen({screen::room0_gdpr,
                    {{kind::gdprscreen_1, 875, 740, {}}, {kind::readlink_1, 875, 590, {}}},
                    skipWhenStored("gdpr")});
  // The colour choice itself is added to this screen by its own area.
  w.registerScreen({screen::Room2_tutorial, {}, skipWhenStored("tutorial")});
  w.registerScreen({screen::Room1_startup,
                    {backdrop("spr_bg_startup"), {kind::logo, 875, 470, {}}},
                    [](World& world) { world.svc().canvas->releaseGroup("explosion"); }});
  w.registerScreen({screen::Room2_mainmenu,
                    {backdrop("spr_bg_menu")},
                    [](World& world) { world.globals().set(global::lastroom, screen::Room2_mainmenu); }});
}

}  // namespace tovik
