// The menu's column lives on across the screens a player goes to from home. No tap target of those
// screens may lie under it: a button there is half hidden and its taps go to the menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/screens.h"
#include "market/claim_queue.h"
#include "platform/world.h"
#include "support/test_world.h"
#include "career_soak.h"

namespace tovik::test {
namespace {

bool overlap(const Box& a, const Box& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

// A backdrop takes the taps the rest leaves: its area is the whole play area.
bool wholePlayArea(const Box& b) { return b.x1 <= 0 && b.y1 <= 0 && b.x2 >= 1750 && b.y2 >= 1000; }

TEST(MenuLayout, NoScreenPutsATapTargetUnderTheMenu) {
  TestWorld probe(TestWorldOptions{.start = false});
  for (const std::string& name : soak::reachableScreens(probe.world())) {
    SCOPED_TRACE(name);
    TestWorld tw;
    ASSERT_TRUE(soak::reachHome(tw)) << soak::scene(tw);
    if (name == screen::Room6_claimplayerX) queueRewardPlayer(tw.world(), 204);
    tw.world().gotoScreen(name);
    tw.run(200);  // the menu's column has built up
    std::vector<Component*> menu;
    for (const char* k : {"tournamentbutton", "teambutton", "transferbutton", "shopbutton", "homebutton"})
      for (Component* c : tw.world().all(k)) menu.push_back(c);
    for (Component* c : tw.world().components()) {
      const auto area = c->hitArea();
      if (!area || wholePlayArea(*area) || std::find(menu.begin(), menu.end(), c) != menu.end()) continue;
      for (Component* m : menu) {
        const auto under = m->hitArea();
        EXPECT_FALSE(under && overlap(*area, *under))
            << c->kind() << " at (" << area->x1 << ", " << area->y1 << ")-(" << area->x2 << ", " << area->y2
            << ") lies under the menu's " << m->kind();
      }
    }
  }
}

}  // namespace
}  // namespace tovik::test
