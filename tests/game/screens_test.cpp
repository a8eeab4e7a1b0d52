// What every screen is made of: the components alive once it is built, in creation order, checked
// against a golden text (tests/game/screens.golden). A component that moves to another screen, or
// a screen that loses one, shows up here as a one-line difference.
//
// After a deliberate change, write the golden text anew with TOVIK_UPDATE_GOLDEN=1 and read the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/data_dir.h"
#include "support/test_world.h"

namespace tovik::test {
namespace {

std::filesystem::path goldenFile() { return dataDir().parent_path() / "tests" / "game" / "screens.golden"; }

// One line per component: its kind, with "*" for the long-lived ones and "-" for suspended ones.
std::string composition(World& w) {
  std::string out;
  for (Component* c : w.components()) {
    out += "  " + c->kind();
    if (c->longLived) out += " *";
    if (c->suspended()) out += " -";
    out += "\n";
  }
  return out;
}

std::string everyScreen() {
  std::ostringstream out;
  {
    // What the game start creates before its first screen's own components.
    TestWorldOptions o;
    o.start = false;
    TestWorld tw(o);
    tw.world().start();
    out << "game start (first screen: " << tw.currentScreen() << ")\n" << composition(tw.world());
  }
  TestWorld names;
  for (const std::string& screen : names.world().screenNames()) {
    TestWorld tw;
    tw.world().gotoScreen(screen);
    tw.run(1);
    out << "\n" << screen << "\n";
    out << " placed:";
    for (const auto& k : tw.world().placedKinds(screen)) out << " " << k;
    out << "\n" << composition(tw.world());
  }
  return out.str();
}

TEST(Screens, EveryScreenIsMadeOfWhatTheGoldenTextSays) {
  const std::string now = everyScreen();
  if (const char* update = std::getenv("TOVIK_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(goldenFile(), std::ios::binary) << now;
    GTEST_SKIP() << "wrote " << goldenFile();
  }
  std::ifstream in(goldenFile(), std::ios::binary);
  ASSERT_TRUE(in) << "no golden text at " << goldenFile() << " (run with TOVIK_UPDATE_GOLDEN=1)";
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(now, want.str());
}

}  // namespace
}  // namespace tovik::test
