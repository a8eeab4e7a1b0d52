// Player cards: team strength and squad value, sendings-off, the new player's burst and stamina.
#include <gtest/gtest.h>

#include "squad/match_halves.h"
#include "squad/squad_layout.h"
#include "squad_fixture.h"

namespace tovik::test {
namespace {

// Reads the club's record, not the card, so it gives the plain rating without what the card takes
// off for a wrong position or a sending-off. The index is the slot number itself, counted from 1.
std::int64_t rating(TestWorld& tw, int slot) { return club(tw).pmain[static_cast<std::size_t>(slot)]; }

// A rating at the floor: a white "3" on the red shield at the card's upper left.
bool drewFloorRatingAt(TestWorld& tw, const PlayerCard& c) {
  // A box reaching 60 units left of the card's position and 70 above it, edges excluded, so the
  // same "3" or shield on a neighbouring card does not count.
  auto upperLeft = [&c](double x, double y) { return x < c.x && y < c.y && c.x - x < 60 && c.y - y < 70; };
  bool number = false, shield = false;
  // Texts and sprites are kept in separate lists, so the number and the shield are looked for
  // apart and both must be found.
  for (const auto& t : tw.canvas().texts())
    number = number || (t.text == "3" && t.color == colors::white && upperLeft(t.x, t.y));
  for (const auto& s : tw.canvas().sprites()) shield = shield || (s.name == "spr_card_shield_low" && upperLeft(s.x, s.y));
  return number && shield;
}

TEST(SquadStrength, FixtureSquadWithWrongKeeperEmptyPlaceAndSentOffPlayer) {
  // 4-3-3 with a defender in goal, slot 7 empty and the player of slot 3 sent off.
  std::vector<std::string> letters = kRight433;
  letters[0] = "D";
  letters[6] = "E";
  TestWorld tw(squadClub(letters, {{"formation", 4}}));
  // Set before the screen opens, so the cards' first count already leaves the player out; a mark
  // set later waits for the next count.
  tw.globals().set("redcardpos1", 3);
  openSquad(tw);
  PlayerData& pd = club(tw);

  // Slots 3 and 7 are missing from the sum below because a sent-off player and an empty place add
  // 0. The sum is still divided by 11: nine players of 70 give (9 * 70 - 20) / 11, about 55.5.
  std::int64_t lineup = rating(tw, 1) - 20;  // out of position in the keeper's row
  for (int s : {2, 4, 5, 6, 8, 9, 10, 11}) lineup += rating(tw, s);
  std::int64_t bench = 0;
  for (int s = 12; s <= 16; ++s) bench += rating(tw, s);
  EXPECT_DOUBLE_EQ(pd.lineupavg, static_cast<double>(lineup) / 11);
  // The value is built on the same lowered line-up sum, so the 20 points and the sent-off player's
  // rating are missing from it too. The bench counts in full, and empty slot 16 adds 0.
  EXPECT_EQ(pd.squadvalue, (lineup + bench) * 500000);
  EXPECT_EQ(cardOn(tw, 7)->type, "E");
  EXPECT_EQ(cardOn(tw, 7)->main, 0);
  EXPECT_TRUE(cardOn(tw, 3)->redcarded);
  EXPECT_EQ(tw.globals().num("redcardpos1"), 0) << "only one card takes the mark";
  EXPECT_TRUE(drewFloorRatingAt(tw, *cardOn(tw, 3)));
  EXPECT_FALSE(drewFloorRatingAt(tw, *cardOn(tw, 2)));
  EXPECT_TRUE(tw.drewSprite("spr_card_red"));
}

// The value from before must stand through frame 33 and the new one must be there by frame 36.
// 12.5 can be mistaken neither for 0 nor for the result, as the fixture's players are all rated 60
// or more.
TEST(SquadStrength, PublishedAbout32FramesAfterTheScreenOpens) {
  TestWorld tw(squadClub(kRight433, {{"formation", 4}}));
  club(tw).lineupavg = 12.5;  // what an earlier screen left
  tw.world().gotoScreen("Room4_team");
  tw.run(33);
  EXPECT_DOUBLE_EQ(club(tw).lineupavg, 12.5) << "never 0 while the cards count";
  tw.run(3);
  double sum = 0;
  for (int s = 1; s <= 11; ++s) sum += static_cast<double>(rating(tw, s));
  EXPECT_DOUBLE_EQ(club(tw).lineupavg, sum / 11);
}

// The mark arrives after the cards have counted: the card turns red, but the published strength
// stays until something makes the line-up count again.
TEST(SquadStrength, SendingOffCountsOnlyFromTheNextRebuild) {
  TestWorld tw(squadClub(kRight433, {{"formation", 4}}));
  openSquad(tw, "Room4_team_matchprep");
  const double before = club(tw).lineupavg;
  tw.globals().set("redcardpos1", 5);
  tw.run(40);
  EXPECT_TRUE(cardOn(tw, 5)->redcarded);
  EXPECT_DOUBLE_EQ(club(tw).lineupavg, before);
  // Slots 2 and 3 both hold defenders, so the swap costs no position points. It only sets off the
  // recount, and the whole drop is the rating of slot 5 divided by 11.
  dragSlot(tw, 2, 3);
  tw.run(3);
  EXPECT_DOUBLE_EQ(club(tw).lineupavg, before - static_cast<double>(rating(tw, 5)) / 11);
}

// The global holds the slot's profile key as text and reads 0 once the card has taken it, which is
// why a second visit finds nothing to highlight.
TEST(SquadStrength, NewPlayerBurstsOnceAndBlinksUntilTapped) {
  TestWorld tw(squadClub(kRight433));
  tw.globals().set("newplayerslot", "p14");
  openSquad(tw);
  PlayerCard* c = cardOn(tw, 14);
  EXPECT_TRUE(c->highlight);
  EXPECT_EQ(tw.globals().num("newplayerslot"), 0);
  EXPECT_EQ(tw.count("explosion"), 1);
  // Only a change of phase is checked, so the blink must flip an odd number of times in the 30
  // frames.
  const bool phase = c->twitch;
  tw.run(30);
  EXPECT_NE(c->twitch, phase);
  ASSERT_TRUE(tw.tapOn("playercard14"));
  EXPECT_FALSE(c->highlight);
  // The tap that ends the blinking also opens the player popup, which is closed here before the
  // screen is left.
  ASSERT_TRUE(tw.tapOn("closeplayercard"));
  // Leaving and coming back: no second burst.
  tw.world().gotoScreen("Room2_mainmenu");
  tw.run(100);
  openSquad(tw);
  EXPECT_FALSE(cardOn(tw, 14)->highlight);
}

// A component with a count of halves left and no match behind it, so a test can set that count
// directly.
struct FakeEngine : Component, MatchHalves {};

struct StaminaCase {
  double fitness;
  int halvesLeft;  // 0: no match engine
  // Expected stamina of slot 4, in the line-up, and of slot 13, on the bench.
  double starter, substitute;
};

class SquadStamina : public ::testing::TestWithParam<StaminaCase> {};

TEST_P(SquadStamina, FollowsFitnessAndTheHalvesPlayed) {
  const StaminaCase& c = GetParam();
  TestWorld tw(squadClub(kRight433, {{"fitness", c.fitness}}));
  tw.world().registerKind<FakeEngine>("runsim");
  openSquad(tw, "Room4_team_matchprep");
  if (c.halvesLeft > 0) {
    auto* engine = tw.world().create<FakeEngine>("runsim");
    engine->halves = c.halvesLeft;
  }
  // The cards must note their places at the kick-off before stamina is worked out. The alarm armed
  // next is set to 1 frame, and the two frames after it let it go off.
  kickOff(tw);
  tw.world().armAll("playercard", PlayerCard::kUpdateStamina, 1);
  tw.run(2);
  EXPECT_DOUBLE_EQ(cardOn(tw, 4)->stamina, c.starter);
  EXPECT_DOUBLE_EQ(cardOn(tw, 13)->stamina, c.substitute);
}

// A played half costs a starter 10: 75 becomes 65, while 15 would become 5 and is raised to 10.
// Fitness 5 is raised to 10 even before a half is played. The substitute stays at 100 whatever the
// club's fitness.
INSTANTIATE_TEST_SUITE_P(Squad, SquadStamina,
                         ::testing::Values(StaminaCase{75, 0, 75, 100},   // no match: as it stood
                                           StaminaCase{75, 2, 75, 100},   // before the first half
                                           StaminaCase{75, 1, 65, 100},   // after a half
                                           StaminaCase{15, 1, 10, 100},   // never below 10
                                           StaminaCase{5, 2, 10, 100}));

// A canvas that keeps the filled rectangles drawn on it.
struct RectSpy : Canvas {
  struct Filled {
    double x1, y1, x2, y2;
    Color colour;
  };
  std::vector<Filled> filled;
  void beginFrame() override {}
  void endFrame() override {}
  void setLayer(Layer) override {}
  Layer layer() const override { return Layer::PlayArea; }
  void sprite(const SpriteDraw&) override {}
  void text(const TextDraw&) override {}
  void rect(double x1, double y1, double x2, double y2, Color c, double, bool outline) override {
    // Outlines are dropped, so a frame drawn around the gauge is not counted as a fill.
    if (!outline) filled.push_back({x1, y1, x2, y2, c});
  }
  // Nothing is recorded here, so a gauge drawn through bar() would fail the test: it must come as
  // plain rectangles.
  void bar(double, double, double, double, double, Color, Color, Color, bool) override {}
  ImageId captureLastFrame() override { return 0; }
  Size imageSize(ImageId) const override { return {}; }
  void image(ImageId, double, double, double, double, double) override {}
  void freeImage(ImageId) override {}
  int liveImages() const override { return 0; }
  Size textSize(const std::string&, Font, double, double) override { return {}; }
  void loadGroup(const std::string&) override {}
  void releaseGroup(const std::string&) override {}
};

struct BarCase {
  double stamina;
  double filledHeight;  // of the bar's 63 units, from its bottom
  Color colour;
};

class SquadStaminaBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(SquadStaminaBar, IsAnUprightGaugeFilledFromTheBottom) {
  const BarCase& c = GetParam();
  TestWorld tw(squadClub(kRight433));
  openSquad(tw, "Room4_team_matchprep");
  PlayerCard* card = cardOn(tw, 4);
  // Stamina is set by hand and the card drawn directly, with no frame in between that could work
  // it out anew.
  card->stamina = c.stamina;
  RectSpy spy;
  card->onDraw(spy);
  const double left = card->x + 44, right = card->x + 50, top = card->y - 30, bottom = card->y + 33;
  bool back = false;
  int fills = 0;
  for (const auto& r : spy.filled) {
    if (r.x1 != left || r.x2 != right) continue;
    // At full stamina the fill covers exactly the same rectangle as the grey back, so the colour
    // has to tell them apart.
    if (r.y1 == top && r.y2 == bottom && r.colour == Color::rgb(204, 204, 204)) {
      back = true;
      continue;
    }
    ++fills;
    EXPECT_DOUBLE_EQ(r.y2, bottom);
    EXPECT_NEAR(r.y1, bottom - c.filledHeight, 1e-9);
    EXPECT_EQ(r.colour, c.colour);
  }
  EXPECT_TRUE(back);
  // An empty gauge must draw no fill at all, not one of zero height.
  EXPECT_EQ(fills, c.filledHeight > 0 ? 1 : 0);
}

// Stamina is held to 0..100 and each point fills 0.63 units: 75 gives 47.25. The colour runs from
// (255, 85, 0) at 0 to (0, 255, 0) at 100, rounded: at 75 red is 63.75, so 64, and green 212.5, so
// 213. The colour of the -15 row is never compared, as nothing is filled.
INSTANTIATE_TEST_SUITE_P(Squad, SquadStaminaBar,
                         ::testing::Values(BarCase{100, 63, Color::rgb(0, 255, 0)},
                                           BarCase{75, 47.25, Color::rgb(64, 213, 0)},
                                           BarCase{10, 6.3, Color::rgb(230, 102, 0)},
                                           BarCase{140, 63, Color::rgb(0, 255, 0)},  // boosted past full
                                           BarCase{-15, 0, Color::rgb(255, 85, 0)}));

}  // namespace
}  // namespace tovik::test
