// The runtime's contract: what every component of the game relies on.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_world.h"

namespace tovik::test {
namespace {

// An empty runtime with the probe kind and a few screens.
class WorldTest : public ::testing::Test {
protected:
  // The start is held back by emptyRuntime() so that kinds and screens are in place before start()
  // runs. "probe" has to be registered before "childprobe", because naming an unknown parent
  // throws.
  WorldTest() : tw_(emptyRuntime()) {
    w().registerKind<Probe>("probe");
    w().registerKind<Probe>("childprobe", "probe");
    w().registerKind<Probe>("other");
    // The three parts are the screen's name, its placed components and its creation code. A, B and
    // C start with neither of the last two, so whatever a test finds on them it has put there
    // itself.
    for (const char* s : {"A", "B", "C"}) w().registerScreen({s, {}, {}});
    w().setScreenOrder({"A", "B", "C"});
    w().start();
  }
  // With installGame off, the world holds nothing but what the fixture and the test register. With
  // start off, the constructor above decides when the world begins to run.
  static TestWorldOptions emptyRuntime() {
    TestWorldOptions o;
    o.installGame = false;
    o.start = false;
    return o;
  }
  World& w() { return tw_.world(); }
  // The world keeps hold of the component and the tests never delete the pointer. It leaves
  // through destroy(), a removal by kind, a screen change or a game restart, and the pointer must
  // not be used after that.
  Probe* probe(const std::string& kind = "probe", double x = 0, double y = 0) {
    return w().create<Probe>(kind, x, y);
  }
  // Timers are checked against this count, so an expected time is written as the frame of arming
  // plus n.
  std::uint64_t frame() { return w().frameCount(); }
  TestWorld tw_;
  std::vector<std::string> log_;
};

// A misspelt name fails loudly instead of quietly doing nothing.
TEST_F(WorldTest, UnknownNamesFail) {
  struct Case {
    const char* what;
    std::function<void(World&)> call;
  };
  // The rows run in order against one and the same world, so whatever a row manages to register is
  // still there for the rows after it.
  const Case cases[] = {
      {"create of an unknown kind", [](World& w) { w.create("scorebaord"); }},
      {"change to an unknown screen", [](World& w) { w.gotoScreen("Room9_nowhere"); }},
      {"kind under an unknown parent", [](World& w) { w.registerKind<Probe>("orphan", "noparent"); }},
      {"kind registered twice", [](World& w) { w.registerKind<Probe>("probe"); }},
      {"placed kind of another class",
       [](World& w) {
         // Other derives from Component but not from Probe, which is the class that the kind
         // "probe" makes. EXPECT_THROW covers the whole lambda, so the row passes wherever between
         // registering and entering the screen the mismatch is found.
         w.registerScreen({"D", {place<Probe>("probe", 0, 0, {}), place<Component>("probe", 0, 0, {})}, {}});
         struct Other : Component {};
         w.registerScreen({"E", {place<Other>("probe", 0, 0, [](Other&) {})}, {}});
         w.gotoScreen("E");
       }},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(c.call(w()), std::logic_error) << c.what;
  }

  // In a release build the same faults are logged and the call does nothing.
  w().setNameCheck(NameCheck::Log);
  // Outside a handler a screen change takes effect at once, so an unchanged name right after the
  // call shows that the request was dropped and not merely put off.
  const std::string before = w().currentScreen();
  EXPECT_EQ(w().create("scorebaord"), nullptr);
  w().gotoScreen("Room9_nowhere");
  EXPECT_EQ(w().currentScreen(), before);
}

// Default options install the real game here, unlike in the fixture. The "typo" screen is never
// entered: registering it is accepted, and checkNames() has to find the unknown kind in its list
// of placed components.
TEST_F(WorldTest, AWholeGamePlacesOnlyRegisteredKinds) {
  TestWorld game;
  EXPECT_NO_THROW(game.world().checkNames());
  game.world().registerScreen({"typo", {{"scorebaord", 0, 0, {}}}, {}});
  EXPECT_THROW(game.world().checkNames(), std::logic_error);
}

// With t0 as the arming frame, a0 fires at t0 + 2 and there arms b for 3 frames, which gives t0 +
// 5. The step arms a2 in frame 5 for 4 frames, which gives frame 9. A count that lost or gained a
// frame depending on the phase it was armed in would move one of these.
TEST_F(WorldTest, TimerFiresExactlyNFramesLaterFromEveryPhase) {
  // Armed from creation, from a step and from another component's timer: always n frames.
  std::vector<std::pair<std::string, std::uint64_t>> fired;
  Probe* b = probe();
  b->timerFn = [&](Probe&, int k) { fired.push_back({"b" + std::to_string(k), frame()}); };
  Probe* a = probe();
  std::uint64_t armedAt = 0;
  a->timerFn = [&](Probe&, int k) {
    fired.push_back({"a" + std::to_string(k), frame()});
    if (k == 0) b->arm(1, 3);  // b is older: its timers already ran this pass
  };
  a->step = [&](Probe& self) {
    if (frame() == 5) {
      self.arm(2, 4);
      armedAt = frame();
    }
  };
  a->arm(0, 2);
  // No frame runs between the arming above and this reading, so t0 is the frame in which a was
  // armed.
  std::uint64_t t0 = frame();
  tw_.run(12);
  std::vector<std::pair<std::string, std::uint64_t>> want = {
      {"a0", t0 + 2}, {"b1", t0 + 5}, {"a2", armedAt + 4}};
  EXPECT_EQ(fired, want);
}

TEST_F(WorldTest, TapThroughTwoOneFrameRequestsIsGrantedThreeFramesLater) {
  // A button's tap asks a controller (1 frame), which hands back to the button (1 frame), which
  // grants one frame later.
  std::uint64_t tapFrame = 0, granted = 0;
  Probe* controller = probe("other");
  Probe* button = probe("probe", 100, 100);
  button->hitBox = Box{-50, -50, 50, 50};
  // With the tap in frame T, the controller's timer fires at T + 1, the button's timer 1 at T + 2
  // and its timer 2 at T + 3.
  controller->timerFn = [&](Probe&, int) { button->arm(1, 1); };
  button->tapFn = [&](Probe&, Point) {
    tapFrame = frame();
    controller->arm(0, 1);
  };
  button->timerFn = [&](Probe& self, int k) {
    if (k == 1) self.arm(2, 1);
    if (k == 2) granted = frame();
  };
  // A new component has its first step in the next frame, so one frame goes by before the input
  // arrives.
  tw_.run(1);
  tw_.tap(100, 100);
  tw_.run(5);
  // Zero means that the tap never reached the button, and it is reported here before the
  // arithmetic below can confuse matters.
  ASSERT_NE(tapFrame, 0u);
  EXPECT_EQ(granted, tapFrame + 3);
}

TEST_F(WorldTest, SameFrameTimersRunOldestComponentFirstThenByNumber) {
  std::vector<std::string> order;
  Probe* older = probe();
  Probe* newer = probe();
  older->timerFn = [&](Probe&, int k) { order.push_back("old" + std::to_string(k)); };
  newer->timerFn = [&](Probe&, int k) { order.push_back("new" + std::to_string(k)); };
  // The arming order is the reverse of the expected firing order: the newer component first, then
  // the older one's timer 5 before its timer 1. Only age and then timer number can produce old1,
  // old5, new0.
  newer->arm(0, 2);
  older->arm(5, 2);
  older->arm(1, 2);
  tw_.run(3);
  EXPECT_EQ(order, (std::vector<std::string>{"old1", "old5", "new0"}));
}

TEST_F(WorldTest, RearmReplacesCancelStopsAndNoLiveKindIsHarmless) {
  int fires = 0;
  std::uint64_t at = 0;
  Probe* p = probe();
  p->timerFn = [&](Probe&, int) { ++fires; at = frame(); };
  p->arm(0, 3);
  // Two of the three frames pass, so one is left when the timer is armed again. Had the new count
  // been added or ignored, the timer would fire at another frame than rearmed + 5.
  tw_.run(2);
  std::uint64_t rearmed = frame();
  p->arm(0, 5);  // replaces the one left count
  // Eight frames go past both the old due time and the new one, so a leftover first count would
  // show as a second fire.
  tw_.run(8);
  EXPECT_EQ(fires, 1);
  EXPECT_EQ(at, rearmed + 5);
  p->arm(4, 2);
  p->cancel(4);
  // A timer that is not pending reads -1.
  EXPECT_EQ(p->timer(4), -1);
  tw_.run(4);
  EXPECT_EQ(fires, 1);
  w().armAll("nosuchkind", 0, 1);  // nothing to arm: nothing happens
  tw_.run(1);
}

TEST_F(WorldTest, SuspendedComponentsStandStillAndGoOnWhereTheyStood) {
  int steps = 0;
  std::uint64_t firedAt = 0;
  Probe* keep = probe("other");
  Probe* p = probe();
  p->step = [&](Probe&) { ++steps; };
  p->timerFn = [&](Probe&, int) { firedAt = frame(); };
  tw_.run(1);
  p->arm(0, 4);
  tw_.run(2);  // 2 left
  // Only keep goes on running. The timer of p was armed for 4 frames and 2 have passed, so it must
  // still read 2 after ten suspended frames.
  w().suspendAllExcept(keep);
  int stepsBefore = steps;
  tw_.run(10);
  EXPECT_EQ(steps, stepsBefore);
  EXPECT_EQ(firedAt, 0u);
  EXPECT_EQ(p->timer(0), 2);
  // A suspension applies to the components that exist when it is called, not to ones made while it
  // lasts.
  Probe* fresh = probe();
  EXPECT_TRUE(fresh->active()) << "created after the suspension";
  w().resumeKinds({"probe"});
  std::uint64_t resumedAt = frame();
  tw_.run(3);
  // The two frames that were left are counted from the resumption, and the ten suspended frames do
  // not count towards them.
  EXPECT_EQ(firedAt, resumedAt + 2);
  EXPECT_GT(steps, stepsBefore);
}

TEST_F(WorldTest, SuspendedComponentsGetNoInputButAreStillDrawnFrozen) {
  int taps = 0;
  Probe* keep = probe("other");
  Probe* p = probe("probe", 300, 300);
  p->hitBox = Box{-20, -20, 20, 20};
  p->sprite = "frozen_picture";
  p->tapFn = [&](Probe&, Point) { ++taps; };
  tw_.run(1);
  // From here until resumeAll() p is drawn but cannot be tapped, even though the point lies inside
  // its box and it is visible.
  w().suspendAllExcept(keep);
  tw_.tap(300, 300);
  EXPECT_EQ(taps, 0);
  // A popup dims what lies beneath it; it does not hide it.
  EXPECT_TRUE(tw_.drewSprite("frozen_picture"));
  // The contrast to being suspended: an invisible component is not drawn. A further frame is run
  // because the previous one did draw the sprite.
  p->visible = false;
  tw_.run(1);
  EXPECT_FALSE(tw_.drewSprite("frozen_picture"));
  p->visible = true;
  w().resumeAll();
  tw_.tap(300, 300);
  EXPECT_EQ(taps, 1);
}

TEST_F(WorldTest, SelfRemovalFinishesTheHandlerAndKillsPendingTimers) {
  bool ranAfterDestroy = false;
  int fires = 0;
  Probe* p = probe();
  p->timerFn = [&](Probe& self, int k) {
    if (k == 0) {
      // Timer 1 is armed before destroy() in the same handler, so it is pending at the moment of
      // removal and must die with its component.
      self.arm(1, 1);
      self.destroy();
      // The probe was created at x = 0. A true flag therefore shows both that the code after
      // destroy() ran and that the field still held its value.
      ranAfterDestroy = self.x == 0;  // the handler goes on and may still read its fields
    } else {
      ++fires;
    }
  };
  p->arm(0, 1);
  tw_.run(5);
  EXPECT_TRUE(ranAfterDestroy);
  EXPECT_EQ(fires, 0);
  EXPECT_FALSE(w().exists("probe"));
}

TEST_F(WorldTest, ScreenChangeTakesEffectWhenTheHandlerEnds) {
  std::vector<std::string> seen;
  Probe* p = probe();
  // Inside a handler gotoScreen() only records the request. The handler still sees screen A and
  // can still create components and count them.
  p->timerFn = [&](Probe&, int) {
    w().gotoScreen("B");
    seen.push_back("after request on " + w().currentScreen());
    probe("other");  // created after the request: belongs to the old screen
    seen.push_back("still alive " + std::to_string(w().count("other")));
  };
  p->arm(0, 1);
  tw_.run(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"after request on A", "still alive 1"}));
  EXPECT_EQ(w().currentScreen(), "B");
  // The component created after the request is removed with screen A and is not carried over to B.
  EXPECT_FALSE(w().exists("other"));
  EXPECT_FALSE(w().exists("probe"));
}

TEST_F(WorldTest, NextScreenRestartAndPlacedComponentsThenCreationCode) {
  std::vector<std::string> order;
  // The third argument sets up each new Probe before its create hook runs; otherwise the hook
  // assigned here would come too late to log anything.
  w().registerKind<Probe>("placed", "", [&order](Probe& p) {
    p.create = [&order](Probe& self) { order.push_back("placed@" + std::to_string(int(self.x))); };
  });
  // Registering B again gives the fixture's bare screen its content. A screen may be registered
  // twice, while a kind may not.
  w().registerScreen({"B", {{"placed", 10, 0, {}}, {"placed", 20, 0, {}}}, [&](World&) { order.push_back("code"); }});
  // The extension's component is placed before any creation code runs, so "placed@30" comes ahead
  // of "code". Creation code may therefore count on every placed component being there, those of
  // extensions included.
  w().extendScreen("B", {{"placed", 30, 0, {}}}, [&](World&) { order.push_back("more code"); });
  w().gotoNextScreen();
  EXPECT_EQ(w().currentScreen(), "B");
  EXPECT_EQ(order, (std::vector<std::string>{"placed@10", "placed@20", "placed@30", "code", "more code"}));
  order.clear();
  // The old components go before the new ones are placed, so the count is 3 and not 6. The five
  // entries are three placements and two pieces of creation code.
  w().restartScreen();
  EXPECT_EQ(w().currentScreen(), "B");
  EXPECT_EQ(w().count("placed"), 3);
  EXPECT_EQ(order.size(), 5u);
}

TEST_F(WorldTest, ExtensionsRegisteredBeforeTheOwnerFollowTheOwnersOwn) {
  std::vector<std::string> order;
  // D is not registered yet. The extension has to be kept until its owner arrives and must then
  // run after the owner's own code, whichever of the two was registered first.
  w().extendScreen("D", {}, [&](World&) { order.push_back("extension"); });
  w().registerScreen({"D", {}, [&](World&) { order.push_back("own"); }});
  w().gotoScreen("D");
  EXPECT_EQ(order, (std::vector<std::string>{"own", "extension"}));
}

TEST_F(WorldTest, LongLivedComponentsSurviveScreenChangesUntilAWholeGameRestart) {
  int starts = 0;
  // The world has already started by now, so the hook first runs at restartGame() and starts is 1
  // after it.
  w().setGameStart([&](World& world) {
    ++starts;
    Probe* keeper = world.create<Probe>("other");
    keeper->longLived = true;
  });
  w().restartGame();
  ASSERT_EQ(starts, 1);
  Component* keeper = w().first("other");
  ASSERT_NE(keeper, nullptr);
  w().globals().set("kept", 1);
  // The walk passes through every screen and comes back to A and B, so the keeper is tested on
  // first visits and on returns. Each round also adds a plain probe, which has to be gone after
  // the change.
  for (const char* s : {"B", "C", "A", "B"}) {
    probe();
    w().gotoScreen(s);
    tw_.run(2);
    EXPECT_EQ(w().first("other"), keeper);
    EXPECT_FALSE(w().exists("probe"));
  }
  w().restartGame();
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(w().count("other"), 1);
  EXPECT_NE(w().first("other"), keeper) << "a whole-game restart makes the long-lived ones anew";
  EXPECT_FALSE(w().globals().has("kept"));
  // The loop ended on B, so the restart has gone back to the first screen of the order.
  EXPECT_EQ(w().currentScreen(), "A");
}

TEST_F(WorldTest, WholeGameRestartStopsAllSound) {
  // No frame runs between the restart and the check, so the sound must have stopped by the time
  // restartGame() returns.
  tw_.audio().play("Soundtrack1", true, 1, 1);
  w().restartGame();
  EXPECT_FALSE(tw_.audio().isPlaying("Soundtrack1"));
}

TEST_F(WorldTest, TapReachesEveryComponentUnderThePointHiddenOnesToo) {
  std::vector<int> tapped;
  // Boxes are relative to the component's position. The three span x from 460 to 540, 470 to 550
  // and 480 to 560, so a tap at 515 lies in all of them. They are tapped oldest first, the hidden
  // middle one included.
  for (int i = 0; i < 3; ++i) {
    Probe* p = probe("probe", 500 + i * 10, 500);
    p->hitBox = Box{-40, -40, 40, 40};
    p->visible = i != 1;
    p->tapFn = [&tapped, i](Probe&, Point) { tapped.push_back(i); };
  }
  Probe* far = probe("probe", 900, 900);
  far->hitBox = Box{-10, -10, 10, 10};
  far->tapFn = [&](Probe&, Point) { tapped.push_back(99); };
  tw_.run(1);
  tw_.tap(515, 505);
  EXPECT_EQ(tapped, (std::vector<int>{0, 1, 2}));
}

TEST_F(WorldTest, TapVersusHold) {
  // The rows fix the time limit exactly: 9 held frames are still a tap and 10 are not. For
  // movement they only show that 10 units are still a tap and 60 are not.
  struct Case {
    int heldFrames;
    double moveBy;
    bool tap;
  } cases[] = {{0, 0, true}, {9, 0, true}, {10, 0, false}, {30, 0, false}, {3, 60, false}, {3, 10, true}};
  for (const auto& c : cases) {
    int taps = 0, holds = 0, releases = 0, anywhere = 0;
    Probe* p = probe("probe", 400, 400);
    p->hitBox = Box{-100, -100, 100, 100};
    p->tapFn = [&](Probe&, Point) { ++taps; };
    p->holdFn = [&](Probe&, Point) { ++holds; };
    p->releaseFn = [&](Probe&, Point) { ++releases; };
    p->releaseAnyFn = [&](Probe&, Point) { ++anywhere; };
    tw_.run(1);
    tw_.press(400, 400);
    // The press counts as the first held frame, so one less is run here.
    if (c.heldFrames > 1) tw_.run(c.heldFrames - 1);
    if (c.moveBy > 0) tw_.move(400 + c.moveBy, 400);
    if (c.heldFrames == 0) {
      // Press and release reach the world in one frame.
      w().pointerRelease({400 + c.moveBy, 400});
      tw_.run(1);
    } else {
      tw_.release(400 + c.moveBy, 400);
    }
    EXPECT_EQ(taps, c.tap ? 1 : 0) << "held " << c.heldFrames << " moved " << c.moveBy;
    // A release is reported whether or not it made a tap. Even the row that moves by 60 ends at x
    // = 460, inside the box that reaches from 300 to 500.
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(anywhere, 1);
    if (c.heldFrames >= 10) {
      EXPECT_GE(holds, c.heldFrames - 1);
    }
    // The hooks capture this round's counters by reference, so the probe must be gone before they
    // go out of scope and before the next round presses the same point.
    p->destroy();
    tw_.run(1);
  }
}

TEST_F(WorldTest, ReleaseAnywhereReachesComponentsAwayFromThePoint) {
  int anywhere = 0, over = 0;
  Probe* p = probe("probe", 100, 100);
  p->hitBox = Box{-10, -10, 10, 10};
  p->releaseFn = [&](Probe&, Point) { ++over; };
  p->releaseAnyFn = [&](Probe&, Point) { ++anywhere; };
  tw_.run(1);
  // The point is far outside the box, which spans 90 to 110, so releaseFn must stay silent while
  // releaseAnyFn still hears the release.
  tw_.press(800, 800);
  tw_.release(800, 800);
  EXPECT_EQ(over, 0);
  EXPECT_EQ(anywhere, 1);
}

TEST_F(WorldTest, QueriesByKindIncludeChildKinds) {
  probe("probe");
  probe("childprobe");
  probe("childprobe");
  probe("other");
  EXPECT_EQ(w().count("probe"), 3);
  EXPECT_EQ(w().count("childprobe"), 2);
  EXPECT_TRUE(w().kindIsA("childprobe", "probe"));
  EXPECT_FALSE(w().kindIsA("probe", "childprobe"));
  int fired = 0;
  // The cast holds because every kind that the fixture registers is made as a Probe.
  for (auto* c : w().all("probe")) static_cast<Probe*>(c)->timerFn = [&](Probe&, int) { ++fired; };
  // Arming by kind reaches the child kinds as well: one probe and two childprobes make three
  // fires.
  w().armAll("probe", 7, 1);
  tw_.run(2);
  EXPECT_EQ(fired, 3);
  w().removeAll("probe");
  tw_.run(1);
  EXPECT_EQ(w().count("probe"), 0);
  EXPECT_EQ(w().count("other"), 1);
}

// The lists kept per kind give what a walk over every live component would, after each way a
// component comes and goes: created (in a handler too), removed (by itself, mid-handler, by kind),
// a screen change, a whole-game restart.
TEST_F(WorldTest, QueriesByKindFollowEveryComingAndGoing) {
  w().registerKind<Probe>("grandprobe", "childprobe");
  const std::vector<std::string> kinds = {"probe", "childprobe", "grandprobe", "other"};
  // The expected lists are worked out from components() and kindIsA() on every call, and all() is
  // compared as a whole, so a wrong order fails just as a missing or stale entry does.
  auto check = [&](const char* after) {
    for (const auto& k : kinds) {
      std::vector<Component*> walked;
      for (auto* c : w().components())
        if (w().kindIsA(c->kind(), k)) walked.push_back(c);
      EXPECT_EQ(w().all(k), walked) << k << " after " << after;
      EXPECT_EQ(w().count(k), static_cast<int>(walked.size())) << k << " after " << after;
      EXPECT_EQ(w().first(k), walked.empty() ? nullptr : walked.front()) << k << " after " << after;
      EXPECT_EQ(w().exists(k), !walked.empty()) << k << " after " << after;
    }
  };
  // Created first on purpose: as the oldest member of "childprobe" it must come from first(),
  // although its own kind lies one level further down.
  Probe* grand = probe("grandprobe");
  probe("childprobe");
  Probe* keeper = probe("other");
  probe("probe");
  check("creation");
  EXPECT_EQ(w().count("probe"), 3);
  EXPECT_EQ(w().first("childprobe"), grand) << "oldest first";

  int seenInHandler = -1;
  // The step runs just once, since the probe removes itself in it. Its replacement is created
  // without a step, so it does not remove itself in turn.
  grand->step = [&](Probe& p) {
    p.destroy();
    seenInHandler = p.world().count("grandprobe");
    p.world().create("grandprobe");
  };
  tw_.run(1);
  EXPECT_EQ(seenInHandler, 0) << "a removed component leaves the lists at once, before the sweep";
  check("a removal by itself and a creation in its handler");
  EXPECT_EQ(w().count("grandprobe"), 1);

  // The hook creates a childprobe while the removal of that very kind is under way. The newcomer
  // must survive, so one childprobe is left at the end and the removal does not chase its own
  // results.
  probe("grandprobe")->destroyed = [](Probe& p) { p.world().create("childprobe"); };
  w().removeAll("childprobe");
  check("a removal by kind whose handler creates one of the kind");
  EXPECT_EQ(w().count("childprobe"), 1);

  keeper->longLived = true;
  w().gotoScreen("B");
  check("a screen change");
  EXPECT_EQ(w().first("other"), keeper);
  EXPECT_EQ(w().count("probe"), 0);

  w().restartGame();
  check("a whole-game restart");
  // Being long-lived does not outlast a whole-game restart, and this test sets no game start that
  // would make a new keeper.
  EXPECT_FALSE(w().exists("other"));
}

TEST_F(WorldTest, NewComponentsStartNextFrameAndNavigationArmsTimerThree) {
  std::uint64_t created = frame(), firstStep = 0;
  Probe* p = probe();
  p->step = [&](Probe&) {
    if (!firstStep) firstStep = frame();
  };
  int nav = 0;
  // The comparison adds 1 for the navigation timer and 0 for any other, so nav counts navigation
  // alone.
  p->timerFn = [&](Probe&, int k) { nav += k == kNavigationTimer; };
  tw_.run(1);
  EXPECT_EQ(firstStep, created + 1);
  // Ten frames are asked for: nothing may fire in the first nine, and the tenth must fire.
  w().broadcastNavigation(10);
  tw_.run(9);
  EXPECT_EQ(nav, 0);
  tw_.run(1);
  EXPECT_EQ(nav, 1);
}

TEST_F(WorldTest, DrawOrderIsByDepthThenAge) {
  // Each Drawer writes its tag to a shared list when drawn. Its out pointer starts as null and has
  // to be set before the first frame draws.
  struct Drawer : Component {
    std::vector<int>* out = nullptr;
    int tag = 0;
    void onDraw(Canvas&) override { out->push_back(tag); }
  };
  std::vector<int> drawn;
  w().registerKind<Drawer>("drawer");
  int depths[] = {0, -10, 5, 0};
  for (int i = 0; i < 4; ++i) {
    auto* d = w().create<Drawer>("drawer");
    d->out = &drawn;
    d->tag = i;
    d->depth = depths[i];
  }
  // One frame draws each Drawer once. The depths 0, -10, 5, 0 sort to 5, 0, 0, -10, which are the
  // tags 2, 0, 3, 1.
  tw_.run(1);
  // Deeper first (drawn under), equal depth older first so the newer lies on top.
  EXPECT_EQ(drawn, (std::vector<int>{2, 0, 3, 1}));
}

}  // namespace
}  // namespace tovik::test

namespace tovik::test {
namespace {

TEST_F(WorldTest, ScreenStartRulesRunBetweenTheOldScreenAndTheNewOnesOwn) {
  std::vector<std::string> order;
  w().registerScreen({"B", {}, [&](World&) { order.push_back("B's own"); }});
  // The rule counts probes as it runs. Zero shows that the old screen's components are already
  // gone, and its place in the log shows that B's own code has yet to run.
  w().addScreenStart([&](World& world) {
    order.push_back("rule, probes left " + std::to_string(world.count("probe")));
  });
  probe();
  w().gotoScreen("B");
  EXPECT_EQ(order, (std::vector<std::string>{"rule, probes left 0", "B's own"}));
}

}  // namespace
}  // namespace tovik::test

namespace tovik::test {
namespace {

TEST_F(WorldTest, AComponentThatIsNotSuspendableKeepsRunningUnderAnOverlay) {
  int steps = 0;
  Probe* overlay = probe("other");
  Probe* music = probe();
  // Set before the suspension, so that suspendAllExcept() passes this component over although it
  // is not the one excepted.
  music->suspendable = false;
  music->step = [&](Probe&) { ++steps; };
  Probe* plain = probe();
  tw_.run(1);
  w().suspendAllExcept(overlay);
  tw_.run(5);
  // One frame before the suspension and five during it. The plain probe, made the same way but
  // left suspendable, shows that the suspension did take hold.
  EXPECT_EQ(steps, 6);
  EXPECT_TRUE(music->active());
  EXPECT_TRUE(plain->suspended());
}

}  // namespace
}  // namespace tovik::test
