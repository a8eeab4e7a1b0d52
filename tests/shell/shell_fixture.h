#pragma once
// A world with only the shell's kinds (sound control, notification, effects) on two plain screens,
// so their timing is seen without the rest of the game around them.
#include <algorithm>
#include <string>

#include "game/install.h"
#include "shell/kinds.h"
#include "sound/catalogue.h"
#include "support/test_world.h"

namespace tovik::test {

inline TestWorldOptions shellOnly(std::vector<std::tuple<std::string, std::string, Value>> settings = {}) {
  TestWorldOptions o;
  o.installGame = false;
  o.settings = std::move(settings);
  o.beforeStart = [](Host& h) {
    World& w = h.world();
    h.audio().setCatalogue(sound::catalogue());  // as the whole game hands it over
    installShell(h);
    // The sound control is long-lived from every start, as in the whole game.
    w.setGameStart([](World& world) { world.create(kind::soundcontrol); });
    w.registerKind<Probe>("probe");
    w.registerScreen({"A", {}, {}});
    w.registerScreen({"B", {}, {}});
    w.setScreenOrder({"A", "B"});
  };
  return o;
}

// How many times a sound was started so far.
inline long timesPlayed(TestWorld& tw, const std::string& sound) {
  const auto& h = tw.audio().history();
  return std::count(h.begin(), h.end(), sound);
}

inline bool drewAnyText(TestWorld& tw) { return !tw.texts().empty(); }

}  // namespace tovik::test
