// The star ratings: the verdicts and bars of the squad's rating on the squad screen, its refresh
// after a sale, and the opponent's rating between the reveal and the kick-off.
#include <gtest/gtest.h>

#include <vector>

#include "match/kinds.h"
#include "match/ratings/star_rating.h"
#include "match/ratings/teamrating.h"
#include "platform/headless/recording_canvas.h"
#include "profile/player_data.h"
#include "runsim_fixture.h"

namespace tovik::test {
namespace {

// The frames of the star picture the last frame drew, in order.
std::vector<int> starFrames(TestWorld& tw) {
  std::vector<int> frames;
  // Keeps the drawing order, so comparing the result with 0, 1, 2 checks which stars were drawn,
  // how many and from which side on.
  for (const DrawnSprite& s : tw.canvas().sprites())
    if (s.name == "spr_rating_stars") frames.push_back(s.frame);
  return frames;
}

// The cast is dereferenced at once, so the squad screen must already be open and hold its rating.
Teamrating& squadRating(TestWorld& tw) { return *dynamic_cast<Teamrating*>(tw.first(kind::teamrating)); }

// One squad total and what the screen makes of it. progres is the percentage of the way to next:
// 3.5 lies halfway from 3 to 4 and gives 50. The lowest band starts at 0 and ends at 2, so there
// 1.5 gives 1.5 / 2 = 75.
struct RatingCase {
  double rating;
  const char* text;
  int stars;
  double next;
  bool bar;
  double progres;
};

class SquadRating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(SquadRating, TheVerdictStarsAndBarFollowTheSquadTotal) {
  const RatingCase& c = GetParam();
  TestWorld tw;
  tw.run(5);
  tw.world().gotoScreen("Room4_team");
  tw.run(2);
  club(tw).squadtotal = c.rating;
  // The rating reads the total only when its refresh timer fires, so the new value shows after
  // this wait and not at once.
  tw.run(Teamrating::kRefreshFrames);
  Teamrating& r = squadRating(tw);
  EXPECT_EQ(r.text, c.text) << c.rating;
  EXPECT_EQ(r.next, c.next) << c.rating;
  // A tolerance is needed because 2.01 - 2 is not exact in binary.
  EXPECT_NEAR(r.progres, c.progres, 1e-9) << c.rating;
  std::vector<int> want;
  for (int k = 0; k < c.stars; ++k) want.push_back(k);
  EXPECT_EQ(starFrames(tw), want) << c.rating;
  EXPECT_EQ(tw.drewSprite("spr_rating_plate"), c.bar) << c.rating;
  EXPECT_EQ(tw.drewText("TEAM RATING"), c.bar) << c.rating;
  EXPECT_TRUE(tw.drewText(c.text));
}

// A whole number still belongs to the band below it: 2 is "Horrible" with a full bar, 2.01 already
// "oke-ish" at 1. From 5 on the bar is hidden, yet progres keeps counting from 4, so 5.2 gives
// 120.
INSTANTIATE_TEST_SUITE_P(Match, SquadRating,
                         ::testing::Values(RatingCase{1.5, "Horrible", 1, 2, true, 75},
                                           RatingCase{2, "Horrible", 1, 2, true, 100},
                                           RatingCase{2.01, "oke-ish", 2, 3, true, 1},
                                           RatingCase{3.5, "decent", 3, 4, true, 50},
                                           RatingCase{4.25, "lovely", 4, 5, true, 25},
                                           RatingCase{5, "lovely", 4, 5, false, 100},
                                           RatingCase{5.2, "godlike", 5, 5, false, 120}));

TEST(StarRating, TheVerdictsColours) {
  EXPECT_EQ(rateStars(1).colour, Color::rgb(255, 0, 0));
  EXPECT_EQ(rateStars(2.5).colour, Color::rgb(255, 255, 0));
  EXPECT_EQ(rateStars(3.5).colour, Color::rgb(53, 145, 206));
  EXPECT_EQ(rateStars(4.5).colour, Color::rgb(2, 158, 0));
  EXPECT_EQ(rateStars(6).colour, Color::rgb(204, 8, 200));
}

TEST(StarRating, ASaleTurnsDecentIntoOkeIshAtTheNextRefresh) {
  TestWorld tw;
  tw.run(5);
  tw.world().gotoScreen("Room4_team");
  tw.run(2);
  club(tw).squadtotal = 3.5;
  tw.run(Teamrating::kRefreshFrames);
  ASSERT_EQ(squadRating(tw).text, "decent");
  club(tw).squadtotal = 2.5;
  // The screen has been running, so the frames left are read from the timer. Stopping one frame
  // short shows that the old verdict holds until the refresh itself.
  const int due = squadRating(tw).timer(Teamrating::kRefresh);
  ASSERT_GT(due, 1);
  tw.run(due - 1);
  EXPECT_EQ(squadRating(tw).text, "decent");
  tw.run(1);
  EXPECT_EQ(squadRating(tw).text, "oke-ish");
  EXPECT_EQ(squadRating(tw).next, 3);
  EXPECT_DOUBLE_EQ(squadRating(tw).progres, 50);
}

// Both rows fit strength / 19: 60 / 19 = 3.158, within 0.005 of the 3.16 given here, and 95 / 19 =
// 5.
struct OpponentCase {
  double strength;
  const char* text;
  double rating;
};

class OpponentRating : public ::testing::TestWithParam<OpponentCase> {};

TEST_P(OpponentRating, TheOpponentIsRatedFromTheRevealToTheKickOff) {
  TestWorld tw;
  MatchSetup setup;
  setup.opponentStrength = GetParam().strength;
  openMatch(tw, setup);
  // Fixes the length of the search, so that the reveal falls on frame 90 exactly: no rating after
  // 89 frames, one after the next.
  nextSearchLasts(tw, 90);
  releasePlay(tw);
  tw.run(89);
  EXPECT_EQ(tw.count(kind::opponentrating), 0);
  tw.run(1);
  auto* r = dynamic_cast<Teamrating*>(tw.first(kind::opponentrating));
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->hometeam);
  EXPECT_EQ(r->text, GetParam().text);
  EXPECT_NEAR(r->rating, GetParam().rating, 0.005);
  // The rating exists from the reveal frame, but its text is looked for in the frame after.
  tw.run(1);
  EXPECT_TRUE(tw.drewText(GetParam().text));
  EXPECT_FALSE(tw.drewSprite("spr_rating_plate"));
  // With the frame run above, this stops one frame before the kick-off: 1 + (kRevealToKickOff -
  // 2). The next frame must remove the rating.
  tw.run(Runsim::kRevealToKickOff - 2);
  EXPECT_EQ(tw.count(kind::opponentrating), 1);
  tw.run(1);
  EXPECT_EQ(tw.count(kind::opponentrating), 0);
}

INSTANTIATE_TEST_SUITE_P(Match, OpponentRating,
                         ::testing::Values(OpponentCase{60, "decent", 3.16}, OpponentCase{95, "lovely", 5}));

}  // namespace
}  // namespace tovik::test
