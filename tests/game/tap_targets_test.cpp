// Layout checks over every screen a player reaches from home, with the menu's column built up:
// no tap target lies under the menu's buttons, and no two tap targets of a screen overlap (a tap on
// the shared strip would go to whichever stands in front). A squad place and the player card that
// stands on it are one target.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/screens.h"
#include "platform/world.h"
#include "support/boxes.h"
#include "support/test_world.h"
#include "career_soak.h"

namespace tovik::test {
namespace {

// A backdrop takes the taps the rest leaves: its area is the whole play area.
bool wholePlayArea(const Box& b) { return b.x1 <= 0 && b.y1 <= 0 && b.x2 >= 1750 && b.y2 >= 1000; }

bool isMenu(const std::string& kind) {
  for (const char* k : {"tournamentbutton", "teambutton", "transferbutton", "shopbutton", "homebutton"})
    if (kind == k) return true;
  return false;
}

// "positionN" and "playercardN": a place and its card.
bool placeAndCard(const std::string& a, const std::string& b) {
  auto number = [](const std::string& k, const std::string& prefix) {
    return k.starts_with(prefix) ? k.substr(prefix.size()) : std::string();
  };
  const std::string pa = number(a, "position"), cb = number(b, "playercard");
  const std::string pb = number(b, "position"), ca = number(a, "playercard");
  return (!pa.empty() && pa == cb) || (!pb.empty() && pb == ca);
}

struct Target {
  Component* c;
  Box area;
};

class TapTargets : public ::testing::TestWithParam<std::string> {};

TEST_P(TapTargets, NoneUnderTheMenuAndNoTwoOverlap) {
  const std::string name = GetParam();
  TestWorld tw;
  ASSERT_TRUE(soak::reachHome(tw)) << soak::scene(tw);
  soak::enterFromHome(tw, name);
  tw.run(900);  // the menu's column has built up and every screen's late arrivals stand
  std::vector<Target> targets;
  for (Component* c : tw.world().components()) {
    const auto area = c->hitArea();
    if (c->active() && area && !wholePlayArea(*area)) targets.push_back({c, *area});
  }
  for (std::size_t i = 0; i < targets.size(); ++i)
    for (std::size_t j = i + 1; j < targets.size(); ++j) {
      const Target& a = targets[i];
      const Target& b = targets[j];
      if (isMenu(a.c->kind()) && isMenu(b.c->kind())) continue;
      if (placeAndCard(a.c->kind(), b.c->kind())) continue;
      EXPECT_FALSE(overlap(a.area, b.area)) << a.c->kind() << " at " << boxText(a.area) << " and " << b.c->kind()
                                            << " at " << boxText(b.area) << " overlap";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TapTargets, ::testing::ValuesIn(soak::everyScreen()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tovik::test
