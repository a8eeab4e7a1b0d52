#include <memory>

#include "platform/canvas.h"
#include "platform/host.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "shell/startup/startup.h"

namespace tovik {

namespace {

Placed backdrop(const char* picture) {
  // Full-screen pictures are drawn from the play area's top-left corner.
  return place<StartupBackdrop>("startupbackdrop", 0, 0, [picture](StartupBackdrop& c) { c.sprite = picture; });
}

// A screen passed over once its flag is stored.
std::function<void(World&)> skipWhenStored(const char* key) {
  return [key](World& w) {
    if (w.svc().storage->readNumber("profile data", key, 0) == 1) w.gotoNextScreen();
  };
}

}  // namespace

void installStartup(Host& host) {
  World& w = host.world();
  std::string privacy = host.config("links", "privacy");
  std::string channel = host.config("links", "channel");

  w.registerKind<Gameloader>("gameloader");
  w.registerKind<Gdprscreen_1>("gdprscreen_1");
  w.registerKind<Gdprscreen>("gdprscreen", "gdprscreen_1");
  w.registerKind<Readlink_1>("readlink_1", "", [privacy](Readlink_1& c) { c.url = privacy; });
  w.registerKind<Readlink>("readlink", "readlink_1", [privacy](Readlink& c) { c.url = privacy; });
  w.registerKind<Logo>("logo");
  w.registerKind<Autoadvance>("autoadvance");
  w.registerKind<MoreZamfiro>("moreZamfiro", "", [channel](MoreZamfiro& c) { c.url = channel; });
  w.registerKind<ScaleController>("ScaleController");
  w.registerKind<StartupBackdrop>("startupbackdrop");

  // The display scaling comes right after the profile, before the first screen is built.
  w.addGameStart([](World& world) { world.create("ScaleController"); });

  w.registerScreen({"Room0_loadscreen",
                    {{"gameloader", 875, 500, {}}},
                    [](World& world) { world.svc().canvas->loadGroup("startup"); }});
  w.registerScreen({"room0_gdpr",
                    {{"gdprscreen_1", 875, 740, {}}, {"readlink_1", 875, 590, {}}},
                    skipWhenStored("gdpr")});
  // The colour choice itself is added to this screen by its own area.
  w.registerScreen({"Room2_tutorial", {}, skipWhenStored("tutorial")});
  w.registerScreen({"Room1_startup",
                    {backdrop("spr_bg_startup"), {"logo", 875, 470, {}}},
                    [](World& world) { world.svc().canvas->releaseGroup("explosion"); }});
  w.registerScreen({"Room2_mainmenu",
                    {backdrop("spr_bg_menu")},
                    [](World& world) { world.globals().set("lastroom", "Room2_mainmenu"); }});
}

}  // namespace tovik
