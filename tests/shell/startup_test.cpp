// The start-up screens: their order and timing for a first and a later start, what the loading
// and consent screens show and store, the outside links, and the display scaling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/game.h"
#include "platform/art.h"
#include "platform/display.h"
#include "shell/drawn_box.h"
#include "shell/startup/scalecontroller.h"
#include "support/test_world.h"

namespace tovik::test {
namespace {

// A zero leaves its key out of the storage instead of writing 0, so the game starts from a missing
// entry, as on a new device. stored(1, 1) therefore gives a later start, and stored(0, 0) the same
// as plain options.
TestWorldOptions stored(int gdpr, int tutorial) {
  TestWorldOptions o;
  if (gdpr) o.settings.push_back({"profile data", "gdpr", gdpr});
  if (tutorial) o.settings.push_back({"profile data", "tutorial", tutorial});
  return o;
}

// Frames run until the screen changes (at most max).
int framesUntilLeaving(TestWorld& tw, int max = 1000) {
  std::string from = tw.currentScreen();
  int n = 0;
  while (tw.currentScreen() == from && n < max) {
    tw.run(1);
    // The frame in which the screen changes is counted too. If the screen stays, the result is
    // max, so a start-up that hangs shows up as 1000 in the failed comparison instead of looping
    // forever.
    ++n;
  }
  return n;
}

// Walks four fresh worlds through the start-up. The two stored flags act separately: gdpr decides
// whether the consent screen comes, tutorial which screen follows it.
TEST(StartupTest, ScreensInOrderWithTheirFrameCounts) {
  struct Case {
    const char* name;
    int gdpr, tutorial;
    bool asksConsent;
    const char* afterConsent;  // the screen the start-up reaches past consent and loading
  };
  const Case cases[] = {
      {"first start", 0, 0, true, "Room2_tutorial"},
      {"colour chosen, consent not given", 0, 1, true, "Room1_startup"},
      {"consent given, no colour yet", 1, 0, false, "Room2_tutorial"},
      {"later start", 1, 1, false, "Room1_startup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld tw(stored(c.gdpr, c.tutorial));
    // A failed ASSERT leaves the whole test, so the rows after it are not tried; a failed EXPECT
    // lets the walk go on.
    ASSERT_EQ(tw.currentScreen(), "Room0_loadscreen");
    EXPECT_EQ(framesUntilLeaving(tw), 120);
    if (c.asksConsent) {
      ASSERT_EQ(tw.currentScreen(), "room0_gdpr");
      tw.run(30);  // consent waits for the player
      EXPECT_EQ(tw.currentScreen(), "room0_gdpr");
      ASSERT_TRUE(tw.tapOn("gdprscreen_1"));
      // tapOn itself runs one frame, so the 15 are counted from the frame after the tap.
      EXPECT_EQ(framesUntilLeaving(tw), 15);
    }
    EXPECT_EQ(tw.currentScreen(), c.afterConsent);
    // Rows that end on the colour choice stop here, as the rest concerns the title. The
    // std::string is needed: != on two char pointers would compare addresses, not letters.
    if (std::string(c.afterConsent) != "Room1_startup") continue;
    tw.run(200);  // the title waits for a tap
    EXPECT_EQ(tw.currentScreen(), "Room1_startup");
    ASSERT_TRUE(tw.tapOn("logo"));
    EXPECT_EQ(framesUntilLeaving(tw), 5);
    EXPECT_EQ(tw.currentScreen(), "Room2_mainmenu");
    EXPECT_EQ(tw.globals().text("lastroom"), "Room2_mainmenu");
  }
}

TEST(StartupTest, ConsentIsStoredAndNotAskedAgain) {
  TestWorld tw;
  ASSERT_TRUE(tw.runUntilScreen("room0_gdpr"));
  // A value other than 1 is put in first, so that the 1 read back below must come from the consent
  // tap and not from an earlier write.
  tw.storage().writeNumber("profile data", "playing", 3);
  ASSERT_TRUE(tw.tapOn("gdprscreen_1"));
  EXPECT_EQ(tw.first("gdprscreen_1")->tint, colors::pressed);
  // A second tap in between starts the count again.
  tw.run(9);
  ASSERT_TRUE(tw.tapOn("gdprscreen_1"));
  // Of the 15 frames after the first tap, 9 were run and the second tap took one more. Without a
  // new count the screen would change after 5 frames, not 15.
  EXPECT_EQ(framesUntilLeaving(tw), 15);
  EXPECT_EQ(tw.storage().readNumber("profile data", "gdpr", 0), 1);
  EXPECT_EQ(tw.storage().readNumber("profile data", "playing", 0), 1);
  tw.restart();
  // The loading screen takes 120 frames, so 300 leaves ample room. The wait ends on whichever
  // screen comes next, and only then is it compared with the consent screen.
  ASSERT_TRUE(tw.runUntil(300, [&] { return tw.currentScreen() != "Room0_loadscreen"; }));
  EXPECT_NE(tw.currentScreen(), "room0_gdpr");
}

TEST(StartupTest, ConsentTextIsDrawnWithItsShadow) {
  TestWorld tw;
  ASSERT_TRUE(tw.runUntilScreen("room0_gdpr"));
  // The canvas holds what a frame drew, so one frame has to run on the new screen before its texts
  // can be read.
  tw.run(1);
  std::vector<DrawnText> consent;
  for (const auto& t : tw.canvas().texts())
    if (t.text.find("Tap PLAY to accept our Privacy Policy.") != std::string::npos) consent.push_back(t);
  ASSERT_EQ(consent.size(), 2u);
  // The order in the list is the order of drawing: black goes first so that the white copy lies
  // over it. A larger y is lower, which puts the shadow 2 units below.
  EXPECT_EQ(consent[0].color, colors::black);
  EXPECT_EQ(consent[1].color, colors::white);
  EXPECT_DOUBLE_EQ(consent[0].y, consent[1].y + 2);
  const std::string& text = consent[1].text;
  EXPECT_EQ(text.front(), '\'');
  EXPECT_EQ(text.back(), '\'');
  EXPECT_NE(text.find("free-to-play mobile game."), std::string::npos);
  EXPECT_NE(text.find("This game and all that\u2019s in the game is a parody."), std::string::npos);
  EXPECT_NE(text.find("All characters (Toviks) and imagery are fictional'"), std::string::npos);
}

TEST(StartupTest, LoadingScreenShowsTheRunnerAndAPulsingWord) {
  TestWorld tw;
  // Both start outside the expected 0.8 to 0.9, lo above and hi below, so the first frame's scale
  // replaces them.
  double lo = 10, hi = 0;
  std::vector<int> runnerFrames;
  // 110 frames stay within the 120 of the loading screen, so the word has to be found in each of
  // them.
  for (int i = 0; i < 110; ++i) {
    tw.run(1);
    const auto& texts = tw.canvas().texts();
    auto word = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "LOADING"; });
    ASSERT_NE(word, texts.end());
    EXPECT_EQ(word->color, colors::white);
    lo = std::min(lo, word->scale);
    hi = std::max(hi, word->scale);
    for (const auto& s : tw.canvas().sprites())
      if (s.name == "spr_runner") {
        EXPECT_TRUE(s.silhouette);
        EXPECT_EQ(s.tint, colors::white);
        runnerFrames.push_back(s.frame);
      }
  }
  // The two NEAR checks show that the pulse reaches both ends, the two after them that it never
  // goes past: lo must lie in 0.8 to 0.81 and hi in 0.89 to 0.9, apart from rounding.
  EXPECT_NEAR(lo, 0.8, 0.01);
  EXPECT_NEAR(hi, 0.9, 0.01);
  EXPECT_GE(lo, 0.8 - 1e-9);
  EXPECT_LE(hi, 0.9 + 1e-9);
  ASSERT_EQ(runnerFrames.size(), 110u);
  EXPECT_EQ(*std::max_element(runnerFrames.begin(), runnerFrames.end()), 7);  // the whole run cycle
}

TEST(StartupTest, ArtGroupsAreLoadedAndReleasedOnTheWay) {
  TestWorld tw(stored(1, 1));
  auto log = [&] { return tw.canvas().loadedGroups(); };
  auto has = [&](const std::string& e) {
    // The log lambda returns a new vector on each call, so the copy is kept in l; begin and end
    // taken from two calls would belong to different vectors.
    auto l = log();
    return std::find(l.begin(), l.end(), e) != l.end();
  };
  // The loading screen asks for the menus' art and the squad pitch as it starts, so its frames
  // are spent making them.
  EXPECT_EQ(log(), std::vector<std::string>{"load startup"});
  tw.run(1);
  const std::vector<std::string> loading = {"load startup", "load menu", "load overig"};
  EXPECT_EQ(log(), loading);
  EXPECT_EQ(tw.currentScreen(), "Room0_loadscreen");
  EXPECT_FALSE(has("release explosion"));
  ASSERT_TRUE(tw.runUntilScreen("Room1_startup"));
  EXPECT_TRUE(has("release explosion"));
}

TEST(StartupTest, LogoTapsRestartTheCount) {
  TestWorld tw(stored(1, 1));
  ASSERT_TRUE(tw.runUntilScreen("Room1_startup"));
  ASSERT_TRUE(tw.tapOn("logo"));
  tw.run(3);
  ASSERT_TRUE(tw.tapOn("logo"));
  // After 3 frames and the second tap's own frame, the first count would have 1 frame left; the
  // full 5 show that it began anew.
  EXPECT_EQ(framesUntilLeaving(tw), 5);
  EXPECT_EQ(tw.currentScreen(), "Room2_mainmenu");
}

TEST(StartupTest, BackgroundsOfTheTitleAndHomeScreens) {
  TestWorld tw(stored(1, 1));
  ASSERT_TRUE(tw.runUntilScreen("Room1_startup"));
  tw.run(1);
  EXPECT_TRUE(tw.drewSprite("spr_bg_startup"));
  EXPECT_TRUE(tw.drewSprite("spr_logo"));
  tw.world().gotoScreen("Room2_mainmenu");
  tw.run(1);
  EXPECT_TRUE(tw.drewSprite("spr_bg_menu"));
}

TEST(StartupTest, LinksOpenTheConfiguredAddresses) {
  TestWorld tw;
  ASSERT_TRUE(tw.runUntilScreen("room0_gdpr"));
  ASSERT_TRUE(tw.tapOn("readlink_1"));
  EXPECT_EQ(tw.device().lastOpenedUrl(), tw.host().config("links", "privacy"));
  EXPECT_EQ(tw.currentScreen(), "room0_gdpr");  // the link leaves the consent alone
  tw.world().create("moreZamfiro", 300, 300);
  tw.run(1);
  ASSERT_TRUE(tw.tapOn("moreZamfiro"));
  EXPECT_EQ(tw.device().lastOpenedUrl(), tw.host().config("links", "channel"));
  // Had the configuration no address, both sides of the comparison above could be empty and still
  // match; this rules that out.
  EXPECT_FALSE(tw.device().lastOpenedUrl().empty());
}

TEST(StartupTest, AutoadvanceLeadsOnAfterASecond) {
  TestWorld tw(stored(1, 1));
  ASSERT_TRUE(tw.runUntilScreen("Room1_startup"));
  // The title by itself waits for a tap, so leaving it after 60 frames is the work of this
  // component.
  tw.world().create("autoadvance");
  EXPECT_EQ(framesUntilLeaving(tw), 60);
  EXPECT_EQ(tw.currentScreen(), "Room2_mainmenu");
}

// A device whose measured frame rate the test sets.
struct SlowDevice : Device {
  double rate = 5;
  double fps() const override { return rate; }
};

TEST(StartupTest, SecondConsentScreenCoversTheScreenUntilTheGameRunsSmoothly) {
  TestWorld tw;
  SlowDevice dev;
  // The world keeps a plain pointer to dev. As dev is declared after tw it is destroyed first,
  // which is why the host's own device is put back at the end of the test.
  tw.world().svc().device = &dev;
  ASSERT_TRUE(tw.runUntilScreen("room0_gdpr"));
  tw.world().create("gdprscreen", 875, 740);
  for (int i = 0; i < 3; ++i) {
    tw.run(1);
    EXPECT_TRUE(tw.drewSprite("spr_loading"));
  }
  // The cover holds at 5 frames a second and is gone in the first frame at 10, so the limit lies
  // above 5 and no higher than 10.
  dev.rate = 10;
  tw.run(1);
  EXPECT_FALSE(tw.drewSprite("spr_loading"));
  dev.rate = 4;  // once gone, it stays gone
  tw.run(2);
  EXPECT_FALSE(tw.drewSprite("spr_loading"));
  // Its text has no shadow, and its tap gives consent like the first screen's.
  int copies = 0;
  for (const auto& t : tw.canvas().texts())
    if (t.text.find("Trovanta") != std::string::npos) ++copies;
  EXPECT_EQ(copies, 1);
  ASSERT_TRUE(tw.tapOn("gdprscreen"));
  EXPECT_EQ(framesUntilLeaving(tw), 15);
  EXPECT_EQ(tw.storage().readNumber("profile data", "gdpr", 0), 1);
  tw.world().svc().device = &tw.host().device();
}

TEST(StartupTest, LoadingPictureCoversTheWholeScreenOfAnyShape) {
  // The shapes are about 1.78, 2.17 and 1.25 wide to one high: the play area's own, a wider and a
  // narrower one.
  const std::pair<int, int> windows[] = {{1334, 750}, {2340, 1080}, {1280, 1024}};
  for (auto [w, h] : windows) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    TestWorld tw(inWindow({}, w, h));
    SlowDevice dev;
    tw.world().svc().device = &dev;
    ASSERT_TRUE(tw.runUntilScreen("room0_gdpr"));
    tw.world().create("gdprscreen", 875, 740);
    tw.run(1);
    const std::optional<Box> pic = drawnBox(tw, "spr_loading");
    ASSERT_TRUE(pic.has_value());
    // Its corners in play-area units against what the camera shows.
    const View& v = tw.world().view();
    // The picture may reach beyond the view on each side but may not fall short of it; 1e-6 only
    // absorbs rounding.
    EXPECT_LE(pic->x1, v.x + 1e-6);
    EXPECT_LE(pic->y1, v.y + 1e-6);
    EXPECT_GE(pic->x2, v.x + v.w - 1e-6);
    EXPECT_GE(pic->y2, v.y + v.h - 1e-6);
    tw.world().svc().device = &tw.host().device();
  }
}

TEST(StartupTest, DisplayScalingFitsTheWindowAtStart) {
  struct Case {
    int w, h;
    double x, y, vw, vh;
    double topLeftX, topLeftY;
  };
  // The view grows in one direction about the centre (875, 500). At 2340x1080 the height stays 750
  // and the width becomes 750 * 2340 / 1080 = 1625, so x is 875 - 812.5 = 62.5, held as 62. At
  // 1280x1024 the width stays 1334 and the height becomes 1334 / 1.25 = 1067.2, held as 1067, with
  // y at -34.
  const Case cases[] = {
      {2340, 1080, 62, 125, 1625, 750, 357, 165},
      {1280, 1024, 208, -34, 1334, 1067, -27, -22},
      {750, 1334, 208, 125, 1334, 750, 0, 0},  // portrait: the view stays as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    TestWorldOptions o;
    // The window gets its size before the game starts, because the scaling is worked out at the
    // start.
    o.beforeStart = [c](Host& h) { h.device().setWindowSize(c.w, c.h); };
    TestWorld tw(o);
    const View& v = tw.world().view();
    EXPECT_EQ(v.x, c.x);
    EXPECT_EQ(v.y, c.y);
    EXPECT_EQ(v.w, c.vw);
    EXPECT_EQ(v.h, c.vh);
    EXPECT_EQ(v.ifaceW, c.vw);
    EXPECT_EQ(v.ifaceH, c.vh);
    auto* sc = tw.first<ScaleController>();
    ASSERT_NE(sc, nullptr);
    EXPECT_EQ(sc->Window_Width, c.w);
    EXPECT_EQ(sc->Window_Height, c.h);
    // The cast keeps the fraction: in whole numbers 2340 / 1080 would be 2.
    EXPECT_DOUBLE_EQ(sc->Aspect, static_cast<double>(c.w) / c.h);
    EXPECT_EQ(sc->topLeftX, c.topLeftX);
    EXPECT_EQ(sc->topLeftY, c.topLeftY);
    // It lives across the start-up.
    tw.world().gotoScreen("Room2_mainmenu");
    // Comparing the pointers shows that it is the same object, not a new one made for the new
    // screen.
    EXPECT_EQ(tw.first<ScaleController>(), sc);
  }
}

TEST(StartupTest, ProfileAndScalingExistBeforeTheFirstScreen) {
  TestWorld tw;
  auto list = tw.world().components();
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[0]->kind(), "playerdata");
  auto scale = std::find_if(list.begin(), list.end(), [](Component* c) { return c->kind() == "ScaleController"; });
  auto loader = std::find_if(list.begin(), list.end(), [](Component* c) { return c->kind() == "gameloader"; });
  ASSERT_NE(scale, list.end());
  ASSERT_NE(loader, list.end());
  // Distances from the beginning are positions in the list: the scaling has to stand before the
  // loader. No frame has run yet, so this is the order in which the start left them.
  EXPECT_LT(scale - list.begin(), loader - list.begin());
}

}  // namespace
}  // namespace tovik::test
