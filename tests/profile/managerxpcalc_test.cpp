// Experience levels from the career's match count, and the career-progress events.
#include <gtest/gtest.h>

#include "platform/analytics.h"
#include "profile/managerxpcalc.h"
#include "profile/profile_fixture.h"

namespace tovik::test {
namespace {

TEST(ManagerXpTest, BandsAndTheirBoundaries) {
  struct Case {
    std::int64_t matches;
    int level;
    double factor, thresh2, thresh, progress;
  };
  // Each band includes its lower bound and excludes its upper one, which is why the rows come in
  // pairs such as 64 and 65. Progress is the share of the band covered: 25 matches in the band
  // from 20 to 30 give 5 / 10, or 50. The last row gives 180000 / 90000, or 200.
  const Case cases[] = {
      {0, 0, 1, 0, 10, 0},
      {9, 0, 1, 0, 10, 90},
      {10, 1, 1.01, 10, 20, 0},
      {19, 1, 1.01, 10, 20, 90},
      {20, 2, 1.025, 20, 30, 0},
      {25, 2, 1.025, 20, 30, 50},
      {40, 4, 1.05, 40, 50, 0},
      {64, 5, 1.06, 50, 65, (64.0 - 50) / 15 * 100},
      {65, 6, 1.065, 65, 80, 0},
      {549, 14, 1.105, 400, 550, (549.0 - 400) / 150 * 100},
      {550, 15, 1.106, 550, 700, 0},
      {9999, 22, 1.14, 5000, 10000, 99.98},
      {10000, 23, 1.15, 10000, 100000, 0},
      {190000, 23, 1.15, 10000, 100000, 200},  // not capped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.matches);
    ExperienceLevel xp = experienceFor(c.matches);
    EXPECT_EQ(xp.level, c.level);
    EXPECT_DOUBLE_EQ(xp.factor, c.factor);
    EXPECT_EQ(xp.thresh2, c.thresh2);
    EXPECT_EQ(xp.thresh, c.thresh);
    EXPECT_NEAR(xp.progress, c.progress, 1e-9);
  }
}

TEST(ManagerXpTest, TheFactorIsAppliedOncePerReload) {
  TestWorld tw(withSavedClub(fourteenOf(kRatedFifty, {{"won", "25"}})));
  PlayerData* pd = profile(tw.world());
  // With 25 matches the factor is 1.025, so an average of 50 becomes 51.25. If a save scaled the
  // value that was already scaled, the second round would give about 52.53.
  for (int i = 0; i < 3; ++i) {
    pd->arm(PlayerData::kSaveProfile, 1);
    tw.run(1);
    EXPECT_NEAR(pd->playeraverage, 51.25, 1e-9) << "save " << i;
    EXPECT_NEAR(pd->squadtotal, 700.0 / 304 * 1.025, 1e-9) << "save " << i;
  }
}

TEST(ManagerXpTest, ProgressEventsFollowTheCareerLevel) {
  struct Case {
    Value managerlevel;
    std::string event;  // empty: none sent
  };
  // Level 1 is the first win, and levels 2 to 11 report the tournament one below their number.
  // Level 0 and those from 12 up send nothing. Levels stored as text and as numbers must work
  // alike.
  const Case cases[] = {
      {Value("0"), ""},
      {Value("1"), "progress:manager:firstwin"},
      {Value(2), "progress:manager:tournament1"},
      {Value(7), "progress:manager:tournament6"},
      {Value("11"), "progress:manager:tournament10"},
      {Value(12), ""},
      {Value(30), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.managerlevel.text());
    TestWorld tw(withSavedClub(savedClub({{"managerlevel", c.managerlevel}})));
    // Starting the world may already have sent events, so the list is emptied to leave only those
    // of the call below.
    tw.host().fileAnalytics()->clear();
    profile(tw.world())->progressdata();
    const auto& sent = tw.host().fileAnalytics()->sent();
    if (c.event.empty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      EXPECT_EQ(sent, std::vector<std::string>{c.event});
    }
  }
}

}  // namespace
}  // namespace tovik::test
