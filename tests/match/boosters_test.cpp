// The fitness boosters and the boosts of a match: the doctor's lasagna before the kick-off and
// drinks after it, the coach boost of the live half, the water-bottle gift, and the two packs of
// the nutrition screen with their feedback.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/global_keys.h"
#include "match/boosters/boosters.h"
#include "match/boosters/buydrink.h"
#include "match/boosters/doctor.h"
#include "match/boosters/matchboost.h"
#include "match/boosters/special.h"
#include "match/kinds.h"
#include "managing_fixture.h"
#include "platform/analytics.h"
#include "platform/services.h"
#include "profile/player_data.h"
#include "shell/effects/toast.h"
#include "sound/sounds.h"

namespace tovik::test {
namespace {

// Dereferences without a check, so the world must already hold a Doctor, as it does once openMatch
// has run.
Doctor& doctorOf(TestWorld& tw) { return *tw.first<Doctor>(); }

// --------------------------------------------------------------- the doctor

struct DoctorCase {
  double fitness;
  double after;
  // Lasagnas used, 0 or 1. The test also expects the inhaler sound only when this is 1.
  std::int64_t spent;
};

class DoctorLasagna : public ::testing::TestWithParam<DoctorCase> {};

TEST_P(DoctorLasagna, BeforeTheKickOffALasagnaLiftsFitnessUpTo100) {
  TestWorld tw;
  openMatch(tw);
  club(tw).fitness = GetParam().fitness;
  club(tw).lasagna = 5;
  ASSERT_TRUE(tw.tapOn(kind::doctor));
  EXPECT_EQ(club(tw).fitness, GetParam().after) << "from " << GetParam().fitness;
  EXPECT_EQ(club(tw).lasagna, 5 - GetParam().spent);
  EXPECT_EQ(tw.playing(sound::Soundinhaler), GetParam().spent == 1);
  tw.run(2);
  EXPECT_EQ(storedClub(tw)["lasagna"].integer(), GetParam().spent == 1 ? 4 : 5) << "saved a frame later";
  // The tap must reach the line-up as well as the club record: cards numbered up to 11 that hold a
  // player take the club's new fitness as their stamina. Higher numbers and empty cards are left
  // out of the check.
  for (PlayerCard* c : tw.world().all<PlayerCard>()) {
    if (c->number <= 11 && c->holdsPlayer()) {
      EXPECT_EQ(c->stamina, GetParam().after) << "card " << c->number;
    }
  }
}

// 30 to 80 shows the full gain of 50; 60 would reach 110 and stops at 100; 99 still costs a whole
// lasagna for one point. At 100 nothing is spent, and 120 is brought down to 100 for free.
INSTANTIATE_TEST_SUITE_P(Match, DoctorLasagna,
                         ::testing::Values(DoctorCase{60, 100, 1}, DoctorCase{99, 100, 1}, DoctorCase{30, 80, 1},
                                           DoctorCase{100, 100, 0}, DoctorCase{120, 100, 0}));

TEST(Doctor, OutOfLasagnaItSaysSoAndSpendsNothing) {
  TestWorld tw;
  openMatch(tw);
  club(tw).fitness = 50;
  club(tw).lasagna = 0;
  ASSERT_TRUE(tw.tapOn(kind::doctor));
  EXPECT_EQ(club(tw).fitness, 50);
  tw.run(1);
  EXPECT_TRUE(tw.drewText("out of inhalers"));
}

TEST(Doctor, OnceTheMatchIsUnderWayItGivesDrinks) {
  TestWorld tw;
  openMatch(tw);
  EXPECT_FALSE(doctorOf(tw).halftime);
  toHalfTime(tw);
  // This flag marks the switch from lasagna to drinks. With 5 lasagnas in stock, the tap below
  // must still take the single drink and add 20, from 50 to 70.
  ASSERT_TRUE(doctorOf(tw).halftime);
  club(tw).fitness = 50;
  club(tw).lasagna = 5;
  club(tw).drink = 1;
  ASSERT_TRUE(tw.tapOn(kind::doctor));
  EXPECT_EQ(club(tw).fitness, 70);
  EXPECT_EQ(club(tw).drink, 0);
  EXPECT_EQ(club(tw).lasagna, 5);
  EXPECT_TRUE(tw.playing(sound::Soundslurp));
  // No drink left: nothing spent, and the doctor says so.
  ASSERT_TRUE(tw.tapOn(kind::doctor));
  EXPECT_EQ(club(tw).fitness, 70);
  EXPECT_EQ(club(tw).drink, 0);
  EXPECT_EQ(club(tw).lasagna, 5);
  tw.run(1);
  EXPECT_TRUE(tw.drewText("out of drinks!"));
}

// --------------------------------------------------------------- the live half

struct RecordedAnalytics : Analytics {
  // Ids in the order they arrive, so a test can compare the whole list and catch an extra or
  // repeated event as well as a missing one.
  std::vector<std::string> events;
  void event(const std::string& id) override { events.push_back(id); }
};

// A board playing a half with nothing in it, made by hand on the preparation screen.
struct LiveHalf {
  TestWorld tw;
  Scoreboard* b = nullptr;
  // The first half has halves at 1 and runs from minute 0 to 45; the second has halves at 0 and
  // runs from 45 to 91. The board is created only after openMatch, on the screen that opens.
  explicit LiveHalf(bool secondHalf = false) {
    tw.run(5);
    openMatch(tw);
    b = tw.world().create<Scoreboard>(kind::scoreboard);
    b->halves = secondHalf ? 0 : 1;
    b->minuut = secondHalf ? 45 : 0;
    b->lastminute = secondHalf ? 91 : 45;
    // Both scores start level, so a test makes the club trail just by setting megoal2 to 1.
    tw.globals().set(global::megoal1, 0);
    tw.globals().set(global::megoal2, 0);
  }
  // Looks the boost up anew on each call and gives null when there is none, so no pointer is kept
  // past the end of the playback.
  Matchboost* boost() { return tw.first<Matchboost>(); }
  // Waits for the exact minute, so ask for one the clock has not passed yet. The result is false
  // if the minute does not come up within the limit, hence the ASSERT_TRUE around the calls.
  bool toMinute(int minute) {
    return tw.runUntil(40000, [&] { return b->minuut == minute; });
  }
};

TEST(Matchboost, ItChargesTwoAMinuteAndIsUsableFromMinute16) {
  LiveHalf h;
  ASSERT_NE(h.boost(), nullptr);
  EXPECT_EQ(h.boost()->timer, 11);
  ASSERT_TRUE(h.toMinute(15));
  h.tw.run(1);
  // 11 at minute 0 plus 2 for each of 15 minutes gives 41; minute 16 brings it to 43.
  EXPECT_EQ(h.boost()->timer, 41);
  EXPECT_FALSE(h.boost()->clickable);
  club(h.tw).fitness = 50;
  // A true result here means only that the tap found its target. The boost stays unclicked and
  // fitness stays at 50.
  ASSERT_TRUE(h.tw.tapOn(kind::matchboost));
  EXPECT_FALSE(h.boost()->clicked);
  EXPECT_EQ(club(h.tw).fitness, 50);
  ASSERT_TRUE(h.toMinute(16));
  h.tw.run(1);
  EXPECT_EQ(h.boost()->timer, 43);
  EXPECT_TRUE(h.boost()->clickable);
  EXPECT_EQ(h.boost()->tint, colors::white);
  // It goes with the end of the playback.
  h.b->endPlayback(true, false);
  h.tw.run(1);
  EXPECT_EQ(h.tw.count(kind::matchboost), 0);
}

struct BoostCase {
  int minute;
  int charge;
  bool trailing;
  double fitness, morale;  // the gains
};

class MatchboostGains : public ::testing::TestWithParam<BoostCase> {};

TEST_P(MatchboostGains, TheGainsGrowWithTheChargeAndTheMinuteAndTrailingAddsMorale) {
  const BoostCase& c = GetParam();
  // The minute picks the half, so a case past 45 gets a board whose playback runs to 91. Minute
  // and charge are then set directly, which allows pairs the clock would not produce, such as
  // minute 85 with charge 42.
  LiveHalf h(c.minute > 45);
  h.b->minuut = c.minute;
  h.boost()->timer = c.charge;
  h.tw.globals().set(global::megoal2, c.trailing ? 1 : 0);
  club(h.tw).fitness = 40;
  club(h.tw).morale = 30;
  // One off the club's 40 on purpose, to show that the fitness bar builds on its own value. With a
  // gain of 4 the club reaches 44 while the bar goes to 41 + 4 + 10 = 55; the morale bar simply
  // ends at the club's morale.
  h.b->drawfit = 41;
  h.tw.run(1);
  ASSERT_TRUE(h.tw.tapOn(kind::matchboost));
  EXPECT_EQ(club(h.tw).fitness, 40 + c.fitness) << "minute " << c.minute;
  EXPECT_EQ(club(h.tw).morale, 30 + c.morale) << "minute " << c.minute;
  EXPECT_EQ(h.b->drawfit, 41 + c.fitness + 10);
  EXPECT_EQ(h.b->drawmor, 30 + c.morale);
  EXPECT_TRUE(h.boost()->clicked);
  // Once a half.
  ASSERT_TRUE(h.tw.tapOn(kind::matchboost));
  EXPECT_EQ(club(h.tw).fitness, 40 + c.fitness);
}

// Trailing is worth 15 morale: at minute 93 the gain is 20 when level and 35 when behind, and the
// 26 at minute 80 is the 11 of the second tier plus 15. At minutes 85 and 93 a low and a high
// charge give the same fitness, so there the minute decides.
INSTANTIATE_TEST_SUITE_P(Match, MatchboostGains,
                         ::testing::Values(BoostCase{16, 43, false, 4, 6}, BoostCase{25, 61, false, 6, 11},
                                           BoostCase{80, 81, true, 6, 26}, BoostCase{85, 42, false, 8, 15},
                                           BoostCase{85, 91, false, 8, 15}, BoostCase{93, 42, false, 10, 20},
                                           BoostCase{93, 100, true, 10, 35}));

TEST(Matchboost, AtMinute80OfTheSecondHalfTheChargeHasReachedTheSecondTier) {
  LiveHalf h(true);
  h.tw.globals().set(global::megoal2, 1);
  ASSERT_TRUE(h.toMinute(80));
  h.tw.run(1);
  // The second half starts its charge at 11 again: 35 minutes from 45 to 80 add 70, which makes
  // 81.
  EXPECT_EQ(h.boost()->timer, 81);
  club(h.tw).fitness = 50;
  club(h.tw).morale = 50;
  ASSERT_TRUE(h.tw.tapOn(kind::matchboost));
  EXPECT_EQ(club(h.tw).fitness, 56);
  EXPECT_EQ(club(h.tw).morale, 76);
}

// 97 and 99 leave less room than the gains need, so the club's values and both bars must be
// capped.
TEST(Matchboost, FitnessAndMoraleStopAt100AndSoDoTheBars) {
  LiveHalf h;
  h.b->minuut = 30;
  h.boost()->timer = 71;
  club(h.tw).fitness = 97;
  club(h.tw).morale = 99;
  h.tw.run(1);
  ASSERT_TRUE(h.tw.tapOn(kind::matchboost));
  EXPECT_EQ(club(h.tw).fitness, 100);
  EXPECT_EQ(club(h.tw).morale, 100);
  EXPECT_EQ(h.b->drawfit, 100);
  EXPECT_EQ(h.b->drawmor, 100);
}

TEST(Gift, TwoTapsGiveTenDrinksOnceAndTheGiftFliesOffOnTime) {
  LiveHalf h(true);
  club(h.tw).drink = 2;
  h.tw.world().create(kind::special);
  h.tw.run(1);
  auto* gift = h.tw.first<Special>();
  ASSERT_NE(gift, nullptr);
  EXPECT_TRUE(h.tw.drewSprite("spr_gift"));
  // Copied by value because the gift moves after the taps and the pointer would show only its
  // latest place.
  const Point start{gift->x, gift->y};
  ASSERT_TRUE(h.tw.tapOn(kind::special));
  ASSERT_TRUE(h.tw.tapOn(kind::special));
  // 2 + 10 = 12; a second payout would have made it 22.
  EXPECT_EQ(club(h.tw).drink, 12);
  EXPECT_TRUE(h.tw.drewText("+1"));
  EXPECT_FALSE(h.tw.drewSprite("spr_gift"));
  EXPECT_GT(gift->x, start.x);
  EXPECT_LT(gift->y, start.y);
  // The second tap took one frame, so kFlight - 2 more make 119 since the first. The gift must
  // still be there now and be gone after the next frame.
  h.tw.run(Special::kFlight - 2);  // the first tap was 119 frames ago
  ASSERT_EQ(h.tw.count(kind::special), 1);
  h.tw.run(1);
  EXPECT_EQ(h.tw.count(kind::special), 0);
}

TEST(Gift, UntouchedItGoesAfter2000FramesOrWithThePlayback) {
  LiveHalf h(true);
  h.b->lastminute = 200;  // a playback that outlasts the gift
  h.tw.world().create(kind::special);
  h.tw.run(Special::kLife - 1);
  ASSERT_EQ(h.tw.count(kind::special), 1);
  h.tw.run(1);
  EXPECT_EQ(h.tw.count(kind::special), 0);
  // A fresh gift, far from the end of its life, so only the end of the playback can remove it.
  h.tw.world().create(kind::special);
  h.b->endPlayback(true, false);
  h.tw.run(1);
  EXPECT_EQ(h.tw.count(kind::special), 0);
}

// --------------------------------------------------------------- the packs

struct PackCase {
  const char* pack;
  std::int64_t funds;
  bool bought;
  const char* message;
  const char* message2;
};

class Packs : public ::testing::TestWithParam<PackCase> {};

TEST_P(Packs, APackIsBoughtWithEnoughFundsAndTheNotificationSaysWhatHappened) {
  const PackCase& c = GetParam();
  TestWorld tw;
  tw.run(5);
  RecordedAnalytics analytics;
  // The recorder takes the place of the game's own analytics, whose pointer is kept for putting
  // back at the end.
  Analytics* game = std::exchange(tw.world().svc().analytics, &analytics);
  club(tw).funds = c.funds;
  club(tw).drink = 3;
  club(tw).lasagna = 3;
  tw.world().gotoScreen("Room_shop2");
  tw.run(5);
  // Made a std::string so that the text is compared, not two pointers.
  const bool drinks = std::string(c.pack) == kind::buydrink;
  // The id is read before the tap because a purchase restarts the screen and builds a new pack; a
  // refusal leaves the same one standing.
  const auto before = tw.first(c.pack)->id();
  ASSERT_TRUE(tw.tapOn(c.pack));
  ASSERT_NE(tw.first<Toast>(), nullptr);
  EXPECT_EQ(tw.first<Toast>()->message, c.message);
  EXPECT_EQ(tw.first<Toast>()->message2, c.message2);
  EXPECT_EQ(club(tw).funds, c.bought ? c.funds - Buydrink::kPrice : c.funds);
  // 3 + 7 = 10 drinks, or 3 + 4 = 7 lasagnas on the next line; the other stock stays at 3. Both
  // packs cost Buydrink::kPrice.
  EXPECT_EQ(club(tw).drink, drinks && c.bought ? 10 : 3);
  EXPECT_EQ(club(tw).lasagna, !drinks && c.bought ? 7 : 3);
  EXPECT_EQ(tw.first(c.pack)->id() != before, c.bought) << "the screen restarts after a purchase";
  EXPECT_EQ(tw.count(kind::boosters), c.bought ? 1 : 0);
  const std::vector<std::string> events =
      c.bought ? std::vector<std::string>{drinks ? "claim:funds:drinks" : "claim:funds:pasta"} : std::vector<std::string>{};
  EXPECT_EQ(analytics.events, events);
  tw.run(1);
  // After a refusal the store still holds 10000000 and not the 9999999 set in memory, so nothing
  // was written.
  EXPECT_EQ(storedClub(tw)["funds"].integer(), c.bought ? c.funds - Buydrink::kPrice : 10000000);
  // The recorder is declared after tw and so is destroyed first; the world must not be left
  // pointing at it.
  tw.world().svc().analytics = game;
}

INSTANTIATE_TEST_SUITE_P(
    Match, Packs,
    ::testing::Values(
        PackCase{kind::buydrink, 10000000, true, "7 Drinks added to your total.", "That'l help in the next match!"},
        PackCase{kind::buydrink, 9999999, false, "No money for drinks.", "That's gonna be a dry spell...."},
        PackCase{kind::buylasagna, 10000000, true, "4  inhalers added to your total.", "That'l help in the next match!"},
        PackCase{kind::buylasagna, 9999999, false, "Not enough money for inhalers", "Better get some cash"}));

TEST(Packs, TheHeaderHidesItsCountsWhileTheBoostersFlyThroughTheRestart) {
  TestWorld tw;
  tw.run(5);
  club(tw).funds = 30000000;
  club(tw).drink = 3;
  tw.world().gotoScreen("Room_shop2");
  tw.run(5);
  ASSERT_TRUE(tw.tapOn(kind::buydrink));
  tw.run(1);
  auto* flight = tw.first<Boosters>();
  ASSERT_NE(flight, nullptr);
  // The purchase has already made the count 3 + 7 = 10, but the header must not show it until the
  // flight is over.
  EXPECT_FALSE(tw.drewText("10"));
  EXPECT_TRUE(tw.drewSprite("spr_boosters"));
  const double x0 = flight->x;
  tw.run(10);
  EXPECT_DOUBLE_EQ(flight->x, x0 + 10 * Boosters::kStep);
  // 1 + 10 + (kStart - 13) frames have run since the tap returned, which is kStart - 2. The
  // boosters last through this frame and go on the next.
  tw.run(Boosters::kStart - 13);
  ASSERT_EQ(tw.count(kind::boosters), 1);
  tw.run(1);
  EXPECT_EQ(tw.count(kind::boosters), 0);
  // The header draws its count again only in the frame after the boosters have gone.
  tw.run(1);
  EXPECT_TRUE(tw.drewText("10"));
}

}  // namespace
}  // namespace tovik::test
