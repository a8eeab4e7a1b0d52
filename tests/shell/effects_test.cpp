// The screen-change effects, the money flight and the burst.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/numbers.h"
#include "shell/effects/money.h"
#include "shell/effects/transition2.h"
#include "shell/effects/transition2231.h"
#include "shell_fixture.h"

namespace tovik::test {
namespace {

// Checks how long the shell's short-lived effects last, counted in frames, and that they give back
// the screen captures they hold. The tests create an effect by its kind and step a TestWorld with
// run(): one frame short of its life the effect must still be there, one frame more and it must be
// gone. Captures are followed through the canvas's count of live images and through log lines,
// which count only when the whole line matches. The money flight ends by creating the burst, so
// its test runs on through the burst's life.
long logCount(TestWorld& tw, const std::string& line) {
  const auto& l = tw.host().log().lines();
  return std::count(l.begin(), l.end(), line);
}

TEST(TransitionTest, CreatedBeforeAScreenChangeItOutlivesItAndGoes60FramesLater) {
  TestWorld tw(shellOnly());
  tw.run(1);
  Probe* changer = tw.world().create<Probe>("probe");
  // Done from a timer so that the capture and the screen change both fall inside a running frame,
  // in that order.
  changer->timerFn = [&](Probe&, int) {
    tw.world().create("transition2");
    tw.world().gotoScreen("B");
  };
  changer->arm(0, 1);
  tw.run(1);
  ASSERT_EQ(tw.currentScreen(), "B");
  auto* t = tw.world().first<Transition2>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->depth, -998);
  EXPECT_EQ(tw.canvas().liveImages(), 1);
  tw.run(10);
  EXPECT_TRUE(approxEq(t->xscale, 0)) << "shrunk away after 10 frames";
  EXPECT_TRUE(approxEq(t->yscale, 0));
  // 10 + 49 makes 59 frames since the frame that created it, so the next one is its last. Having
  // shrunk to nothing does not end its life early.
  tw.run(49);
  EXPECT_EQ(tw.count("transition2"), 1);
  tw.run(1);
  EXPECT_EQ(tw.count("transition2"), 0);
  EXPECT_EQ(tw.canvas().liveImages(), 0);
  EXPECT_EQ(logCount(tw, "surface sprite verwijderd"), 1);
}

TEST(TransitionTest, TwoChangesWithin60FramesHoldTwoCapturesEachFreedByItsOwnEffect) {
  TestWorld tw(shellOnly());
  tw.run(1);
  tw.world().create("transition2");
  tw.run(30);
  tw.world().create("transition2");
  EXPECT_EQ(tw.canvas().liveImages(), 2);
  // The first effect is now 60 frames old and the second 30, so exactly one capture must be left.
  tw.run(30);
  EXPECT_EQ(tw.canvas().liveImages(), 1);
  tw.run(30);
  EXPECT_EQ(tw.canvas().liveImages(), 0);
}

struct LifeCase {
  const char* kind;
  int depth;
  int life;
};

class EffectLife : public ::testing::TestWithParam<LifeCase> {};

TEST_P(EffectLife, RemovesItselfAfterItsLifeAndFreesItsCapture) {
  const LifeCase& c = GetParam();
  TestWorld tw(shellOnly());
  tw.run(1);
  Component* e = tw.world().create(c.kind);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->depth, c.depth);
  tw.run(c.life - 1);
  EXPECT_EQ(tw.count(c.kind), 1);
  tw.run(1);
  EXPECT_EQ(tw.count(c.kind), 0);
  EXPECT_EQ(tw.canvas().liveImages(), 0);
}

// The kind becomes part of the test's name, so it must be unique here and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, EffectLife,
                         ::testing::Values(LifeCase{"transition2", -998, 60}, LifeCase{"transition", -1000, 60},
                                           LifeCase{"transition2231", -1000, 30}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST(TransitionTest, FadeVariantReleasesArtAndFadesFromNinetyPercent) {
  TestWorld tw(shellOnly());
  tw.run(1);
  auto* f = tw.world().create<Transition2231>("transition2231");
  EXPECT_EQ(logCount(tw, "surface sprite gemaakt"), 1);
  // The fade is over by frame 18 of a 30-frame life; from 0.9 that averages 0.05 a frame.
  tw.run(18);
  EXPECT_LE(f->opacity, kEpsilon);
}

TEST(MoneyTest, FliesFor119FramesAsksTheHeaderAndEndsInABurstWhereItStops) {
  TestWorldOptions o = shellOnly();
  // Kept and called first, so that the shell's own setup still runs before the probe stands in for
  // the header.
  auto base = o.beforeStart;
  o.beforeStart = [base](Host& h) {
    base(h);
    h.world().registerKind<Probe>("managerbutton");
  };
  TestWorld tw(o);
  auto* header = tw.world().create<Probe>("managerbutton");
  std::vector<int> fired;
  header->timerFn = [&](Probe&, int k) { fired.push_back(k); };
  tw.run(1);
  // The position passed in has no effect: the flight starts at (350, 970).
  auto* m = tw.world().create<Money>("money", 900, 100);
  EXPECT_DOUBLE_EQ(m->x, 350);
  EXPECT_DOUBLE_EQ(m->y, 970);
  tw.run(1);
  EXPECT_EQ(fired, std::vector<int>{4}) << "the header refreshes its funds 1 frame later";
  tw.run(117);
  ASSERT_EQ(tw.count("money"), 1);
  EXPECT_EQ(tw.count("explosion"), 0);
  tw.run(1);
  EXPECT_EQ(tw.count("money"), 0);
  Component* burst = tw.first("explosion");
  ASSERT_NE(burst, nullptr);
  // 119 steps of +6 and -7 end at 350 + 714 = 1064 and 970 - 833 = 137.
  EXPECT_DOUBLE_EQ(burst->x, 350 + 6 * 119);
  EXPECT_DOUBLE_EQ(burst->y, 970 - 7 * 119);
  tw.run(44);
  EXPECT_EQ(tw.count("explosion"), 1);
  tw.run(1);
  EXPECT_EQ(tw.count("explosion"), 0);
}

TEST(MoneyTest, AFlightWithoutHeaderStillEndsInItsBurstAcrossAScreenChange) {
  TestWorld tw(shellOnly());
  tw.world().create("money");
  tw.world().gotoScreen("B");
  tw.run(119);
  EXPECT_EQ(tw.count("explosion"), 1);
  tw.world().gotoScreen("A");
  EXPECT_EQ(tw.count("explosion"), 1);
}

TEST(ExplosionTest, SoundsOnceWhileItsSoundPlaysAndNotAtAllWithEffectsOff) {
  {
    TestWorld tw(shellOnly());
    tw.audio().clearHistory();
    tw.world().create("explosion", 100, 100);
    tw.run(10);
    // Ten frames on, the first sound is still playing, so the second burst shows without starting
    // it again.
    tw.world().create("explosion", 200, 100);
    EXPECT_EQ(timesPlayed(tw, "Soundexplosion"), 1);
    EXPECT_EQ(tw.count("explosion"), 2);
  }
  // A stored sfx of 1 means the effects are off.
  TestWorld tw(shellOnly({{"profile data", "sfx", 1}}));
  tw.audio().clearHistory();
  tw.world().create("explosion", 100, 100);
  EXPECT_EQ(timesPlayed(tw, "Soundexplosion"), 0);
}

}  // namespace
}  // namespace tovik::test
