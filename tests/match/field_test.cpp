// The pitch panel `field`: it brings the match controls on the match-preparation screen only.
#include <gtest/gtest.h>

#include "match/kinds.h"
#include "match/runsim.h"
#include "runsim_fixture.h"

namespace tovik::test {
namespace {

// Enters a screen, runs the world by frames and counts components by kind, which shows when
// `field` brings in or removes others. The controls are absent right after gotoScreen and come
// with the next frame, the same frame that removes a star rating.
TEST(Field, OnThePreparationScreenTheControlsComeOneFrameAfterIt) {
  TestWorld tw;
  tw.world().gotoScreen("Room4_team_matchprep");
  ASSERT_EQ(tw.count(kind::field), 1);
  EXPECT_EQ(tw.count(kind::runsim), 0);
  EXPECT_EQ(tw.count(kind::clickmatchday), 0);
  tw.run(1);
  EXPECT_EQ(tw.count(kind::runsim), 1);
  EXPECT_EQ(tw.count(kind::clickmatchday), 1);
  // Thirty more frames show that the start happens once, not on each frame.
  tw.run(30);
  EXPECT_EQ(tw.count(kind::runsim), 1);
  EXPECT_EQ(tw.count(kind::clickmatchday), 1);
}

TEST(Field, ElsewhereItTakesItsPlaceAndStartsNothing) {
  TestWorld tw;
  tw.world().gotoScreen("Room4_team");
  tw.run(2);
  Component* f = tw.world().create(kind::field, 300, 400);
  // The position given to create is overridden at once, before a frame runs.
  EXPECT_EQ(f->x, 0);
  EXPECT_EQ(f->y, 0);
  tw.run(5);
  EXPECT_EQ(tw.count(kind::runsim), 0);
  EXPECT_EQ(tw.count(kind::clickmatchday), 0);
}

TEST(Field, TheSquadsStarRatingMakesWayForTheMatchControls) {
  TestWorld tw;
  tw.world().extendScreen("Room4_team_matchprep", {{kind::teamrating, 0, 0, {}}});
  tw.world().gotoScreen("Room4_team_matchprep");
  ASSERT_EQ(tw.count(kind::teamrating), 1);
  tw.run(1);
  EXPECT_EQ(tw.count(kind::teamrating), 0);
  EXPECT_EQ(tw.count(kind::runsim), 1);
}

}  // namespace
}  // namespace tovik::test
