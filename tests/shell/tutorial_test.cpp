// The first-run introduction with its colour choice, and the help room.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/analytics.h"
#include "profile/player_data.h"
#include "shell/firstrun/startuptutorial.h"
#include "shell/firstrun/tutorial.h"
#include "shell/firstrun/tutorialgreen.h"
#include "shell/drawn_box.h"
#include "shell/firstrun/tutorialknop.h"
#include "support/test_world.h"

namespace tovik::test {
namespace {

const std::string kSection = "profile data";

// The whole game with consent already given, put straight on a screen.
TestWorldOptions consented() {
  // The tutorial key is left out, so these worlds still count as a first run unless a test adds
  // it.
  TestWorldOptions o;
  o.settings = {{kSection, "gdpr", 1}};
  return o;
}

// The blue and red buttons are found as TutorialGreen too, which is why the first-run screen
// yields three.
std::vector<TutorialGreen*> colourButtons(TestWorld& tw) { return tw.world().all<TutorialGreen>(); }

TEST(FirstRunTest, NoColourButtonShowsOrTakesTapsFor470Frames) {
  TestWorld tw(consented());
  tw.world().gotoScreen("Room2_tutorial");
  ASSERT_EQ(tw.currentScreen(), "Room2_tutorial");
  ASSERT_EQ(colourButtons(tw).size(), 3u);
  Point blue = tw.first("tutorialblue")->hitCentre();
  for (int f = 1; f <= 470; ++f) {
    // Every 47th frame is a tap on the hidden blue button in place of a plain frame; a tap runs
    // one frame itself, so f stays the true frame number.
    if (f % 47 == 0 || f == 470)
      tw.tap(blue.x, blue.y);  // a tap in frame 470 comes before that frame's typing
    else
      tw.run(1);
    // Frame 470 is left out because the buttons appear in it. That its tap still chooses nothing
    // is seen from the screen and from the stored 0 below.
    for (TutorialGreen* b : colourButtons(tw)) ASSERT_FALSE(b->visible && f < 470) << "frame " << f;
    ASSERT_EQ(tw.currentScreen(), "Room2_tutorial") << "frame " << f;
  }
  EXPECT_EQ(tw.storage().readNumber(kSection, "tutorial", 0), 0);
  for (TutorialGreen* b : colourButtons(tw)) EXPECT_TRUE(b->visible);
  auto* intro = tw.world().first<StartupTutorial>();
  EXPECT_EQ(intro->text_to_display, StartupTutorial::kText2);
  // The first text takes 470 * 0.3 = 141 characters; the frame that completes it swaps in the
  // second one, whose typing starts from 0 in the next frame.
  EXPECT_DOUBLE_EQ(intro->typewriter_index, 0);
  // The first text was typed to its 141st character and never further.
  tw.run(1);
  auto texts = tw.texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "The 5 assignments are"), 0) << "one frame types 0.3";
}

TEST(FirstRunTest, TheSecondTextTypesToItsEndAndStays) {
  TestWorld tw(consented());
  tw.world().gotoScreen("Room2_tutorial");
  // After the first text's 470 frames, 797 more type 797 * 0.3 = 239.1, that is 239 whole
  // characters of the second.
  tw.run(470 + 797);
  EXPECT_TRUE(tw.drewText("Tap your prefered shirt color to start."));
  EXPECT_TRUE(tw.drewText("The 5 assignments are"));
  tw.run(100);
  EXPECT_TRUE(tw.drewText("Tap your prefered shirt color to start."));
}

struct ColourCase {
  const char* kind;
  int kelmo;
  const char* event;
  Color colour;
};

class ColourChoice : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourChoice, StoresTheChoiceSendsItsEventAndLeadsOn) {
  const ColourCase& c = GetParam();
  TestWorld tw(consented());
  tw.world().gotoScreen("Room2_tutorial");
  // The buttons take no taps before this, so an earlier choice would be lost.
  tw.run(470);
  // Events sent during the start are removed, so the list must hold the choice's event and nothing
  // else.
  tw.host().fileAnalytics()->clear();
  ASSERT_TRUE(tw.tapOn(c.kind));
  EXPECT_EQ(tw.storage().readNumber(kSection, "kelmo", 0), c.kelmo);
  EXPECT_EQ(tw.storage().readNumber(kSection, "tutorial", 0), 1);
  EXPECT_EQ(tw.host().fileAnalytics()->sent(), std::vector<std::string>{c.event});
  EXPECT_EQ(tw.globals().integer("color1"), static_cast<std::int64_t>(c.colour.argb()));
  ASSERT_NE(profile(tw.world()), nullptr);
  // Two values share the name color1: the global holds the shirt's colour as a number, the profile
  // the choice 1, 2 or 3, as stored under kelmo.
  EXPECT_EQ(profile(tw.world())->color1, c.kelmo);
  EXPECT_EQ(tw.currentScreen(), "Room1_startup");
  EXPECT_EQ(tw.count("transition2"), 1) << "the screen-change effect comes along";
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ColourChoice,
    ::testing::Values(ColourCase{"tutorialgreen", 1, "tutorial:choice:green", colors::shirtGreen},
                      ColourCase{"tutorialblue", 2, "tutorial:choice:blue", colors::shirtBlue},
                      ColourCase{"tutorialred", 3, "tutorial:choice:red", colors::shirtRed}),
    [](const auto& info) { return std::string(info.param.kind); });

// Tovik's picture ends at his waist: on any window that edge lies just below the view's bottom, so
// no cut shows, and his head is well inside the view.
TEST(FirstRunTest, TovikStandsOnTheBottomEdgeOfTheViewOnAnyWindow) {
  for (auto [w, h] : kWindows) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    TestWorld tw(inWindow(consented(), w, h));
    tw.world().gotoScreen("Room2_tutorial");
    tw.run(1);
    const std::optional<Box> tovik = drawnBox(tw, "spr_tovik");
    ASSERT_TRUE(tovik.has_value());
    const View& v = tw.world().view();
    // For a view from y 125 and 750 high, the picture's lower edge must lie between 875 and 880
    // and its top no higher than 375.
    EXPECT_GE(tovik->y2, v.y + v.h);
    EXPECT_LE(tovik->y2, v.y + v.h + 5);
    EXPECT_GE(tovik->y1, v.y + v.h / 3);
  }
}

TEST(FirstRunTest, AfterAChoiceTheNextStartSkipsTheFirstRunScreen) {
  TestWorld tw(consented());
  // The screen is reached by way of the loading screen here, not by a jump, so the start-up's own
  // decision is tested.
  ASSERT_TRUE(tw.runUntilScreen("Room2_tutorial", 400)) << "a first start shows the colour choice";
  tw.run(470);
  ASSERT_TRUE(tw.tapOn("tutorialblue"));
  tw.restart();
  bool sawFirstRun = false;
  bool reached = tw.runUntil(400, [&] {
    // Looked at after each frame, so even a short pass through the first-run screen is remembered.
    sawFirstRun = sawFirstRun || tw.currentScreen() == "Room2_tutorial";
    return tw.currentScreen() == "Room1_startup";
  });
  EXPECT_TRUE(reached);
  EXPECT_FALSE(sawFirstRun);
  EXPECT_EQ(tw.count("startuptutorial"), 0);
  ASSERT_NE(profile(tw.world()), nullptr);
  EXPECT_EQ(profile(tw.world())->color1, 2);
}

TEST(HelpRoomTest, APageTapMidGreetingRestartsTheTypingWithThePage) {
  TestWorld tw(consented());
  tw.world().gotoScreen("Room2_tutorial2");
  // 20 frames at 0.3 characters type 6, which is "Hello " with its space.
  tw.run(20);
  auto* help = tw.world().first<Tutorial>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(tw.drewText("Hello "));
  ASSERT_TRUE(tw.tapOn("tutorialknop3"));
  // rfind with position 0 looks only at the beginning, so this asks whether the text starts with
  // these words.
  EXPECT_EQ(help->text_to_display.rfind("The 3rd assignment:", 0), 0u);
  tw.run(29);  // 30 frames of typing: 9 characters
  EXPECT_TRUE(tw.drewText("The 3rd a"));
  EXPECT_FALSE(tw.drewText("Hello "));
  // Every page button brings its own page.
  std::set<std::string> pages;
  for (const HelpPage& p : kHelpPages) {
    ASSERT_TRUE(tw.tapOn(p.kind)) << p.kind;
    pages.insert(help->text_to_display);
  }
  // The set drops equal texts, so 8 entries mean that no two of the pages share one.
  EXPECT_EQ(pages.size(), 8u);
}

TEST(HelpRoomTest, ResetRestartsTheGameOnTheFirstRunScreen) {
  // Each flag starts at 1, so a zero found after the reset was written by it. The default of -1 in
  // the reads below tells a stored 0 from a key that was removed.
  TestWorldOptions o = consented();
  for (const char* k : {"tutorialcompleted", "tutorial", "tutorial1", "tutorial2", "tutorial3", "tutorial4", "tutorial5"})
    o.settings.push_back({kSection, k, 1});
  o.settings.push_back({kSection, "kelmo", 3});
  TestWorld tw(o);
  tw.world().gotoScreen("Room2_tutorial2");
  tw.run(1);
  ASSERT_TRUE(tw.tapOn("tutorialreset"));
  for (const char* k : {"tutorialcompleted", "tutorial", "tutorial1", "tutorial2", "tutorial3", "tutorial4", "tutorial5"})
    EXPECT_EQ(tw.storage().readNumber(kSection, k, -1), 0) << k;
  EXPECT_EQ(tw.storage().readNumber(kSection, "kelmo", 0), 3) << "the shirt stays until a new choice";
  EXPECT_EQ(tw.currentScreen(), "Room0_loadscreen");
  ASSERT_TRUE(tw.runUntilScreen("Room2_tutorial", 400));
  // Staying for 100 frames shows that the game waits for a choice here and does not pass on to the
  // title.
  tw.run(100);
  EXPECT_EQ(tw.currentScreen(), "Room2_tutorial");
  EXPECT_EQ(tw.count("startuptutorial"), 1);
}

TEST(HelpRoomTest, HomeButtonLeadsBackToTheHomeScreen) {
  TestWorld tw(consented());
  tw.world().gotoScreen("Room2_tutorial2");
  tw.run(1);
  ASSERT_TRUE(tw.tapOn("tutorialhome"));
  EXPECT_EQ(tw.currentScreen(), "Room2_mainmenu");
  EXPECT_EQ(tw.count("transition2"), 1);
  EXPECT_EQ(tw.count("soundbutton"), 1) << "the home screen holds the sound switches";
  EXPECT_EQ(tw.count("sfxbutton"), 1);
}

}  // namespace
}  // namespace tovik::test
