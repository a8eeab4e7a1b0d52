// The menu, its buttons, the back button and the shop's ways in, as the player meets them.
#include <gtest/gtest.h>

#include <string>

#include "platform/numbers.h"
#include "shell/navigation/buttonparent.h"
#include "shell/navigation/menu.h"
#include "shell/nav_fixture.h"
#include "shell/effects/toast.h"

namespace tovik::test {
namespace {

// Drives the whole game by taps and counted frames and checks which screen the player ends on and
// what state is left behind. A menu tap works in steps: the tap itself, the screen change two
// frames later, then a follow-up ten frames after that. The back button, the shop tabs and the
// header areas change the screen within the tap. Between steps the tests read the globals "popup"
// and "impulse" and the club's timers, where -1 means not armed. Cases looped inside one test
// share one world, so each starts from what the case before it left.
class NavTest : public ::testing::Test {
protected:
  NavTest() : tw_(navWorld()) {}
  // Runs 101 frames in all, one in openScreen and 100 here, which also outlasts a ten-frame
  // follow-up still pending from an earlier case.
  void at(const std::string& screen) {
    openScreen(tw_, screen);
    tw_.run(kMenuBuilt);
  }
  // Gives null both when no such component exists and when it is not a ButtonParent; the callers
  // use the result unchecked, so the button must already stand.
  ButtonParent* button(const std::string& kind) { return dynamic_cast<ButtonParent*>(tw_.first(kind)); }
  TestWorld tw_;
};

TEST_F(NavTest, TeamTapSavesTheLineupOnlyOnTheSquadScreen) {
  struct Case {
    const char* from;
    bool saves;
  };
  for (const Case& c : {Case{"Room4_team", true}, Case{"Room_shopmain", false}, Case{"Room2_mainmenu", false}}) {
    SCOPED_TRACE(c.from);
    at(c.from);
    // A screen without a manager button gives 0 here, so the later inequality also holds when the
    // button first appears with the squad screen.
    const std::uint64_t before = idOf(tw_, "managerbutton");
    ASSERT_TRUE(tw_.tapOn("teambutton"));
    EXPECT_EQ(club(tw_).timer(PlayerData::kSaveLineup), c.saves ? 1 : -1);
    tw_.run(1);  // the save runs; the screen still stands
    EXPECT_EQ(club(tw_).timer(PlayerData::kSaveLineup), -1);
    EXPECT_EQ(tw_.currentScreen(), c.from);
    EXPECT_EQ(idOf(tw_, "managerbutton"), before);
    tw_.run(1);  // 2 frames after the tap: the squad screen, built anew
    EXPECT_EQ(tw_.currentScreen(), "Room4_team");
    EXPECT_NE(idOf(tw_, "managerbutton"), before);
    // The follow-up is armed by the change, not by the tap, so its full ten frames are still to
    // come at this point.
    EXPECT_EQ(club(tw_).timer(PlayerData::kNavigation), 10);
  }
}

// The hidden menu still takes taps, so the test separates feedback from effect: the tint turns to
// pressed and goes back to white on the 30th frame, while the screen, the impulse flag, the
// transitions and the follow-up timer stay as they were.
TEST_F(NavTest, TapWhilePopupIsOpenOnlyGreysTheHiddenButton) {
  at("Room_shopmain");
  tw_.globals().set("popup", 1);
  tw_.globals().set("impulse", 1);
  tw_.run(1);
  EXPECT_FALSE(tw_.drewSprite("spr_nav_team"));
  const std::uint64_t screenId = idOf(tw_, "roombackground");
  ASSERT_TRUE(tw_.tapOn("teambutton"));
  EXPECT_EQ(button("teambutton")->tint, colors::pressed);
  tw_.run(29);
  EXPECT_EQ(button("teambutton")->tint, colors::pressed);
  tw_.run(1);
  EXPECT_EQ(button("teambutton")->tint, colors::white);
  EXPECT_EQ(tw_.currentScreen(), "Room_shopmain");
  EXPECT_EQ(idOf(tw_, "roombackground"), screenId);
  EXPECT_EQ(tw_.globals().num("impulse"), 1);
  EXPECT_EQ(tw_.count("transition2"), 0);
  EXPECT_EQ(club(tw_).timer(PlayerData::kNavigation), -1);
  tw_.globals().set("popup", 0);
  tw_.run(1);
  EXPECT_TRUE(tw_.drewSprite("spr_nav_team"));
}

// The second tap restarts the two-frame wait instead of queueing another change, so the screen
// changes two frames after the second tap and a single transition exists.
TEST_F(NavTest, TwoTapsOneFrameApartChangeTheScreenOnce) {
  at("Room_shopmain");
  ASSERT_TRUE(tw_.tapOn("teambutton"));
  ASSERT_TRUE(tw_.tapOn("teambutton"));
  tw_.run(1);  // 2 frames after the first tap: nothing yet
  EXPECT_EQ(tw_.currentScreen(), "Room_shopmain");
  tw_.run(1);
  EXPECT_EQ(tw_.currentScreen(), "Room4_team");
  const std::uint64_t built = idOf(tw_, "roombackground");
  EXPECT_EQ(tw_.count("transition2"), 1);
  // Twenty frames reach past the ten-frame follow-up, so a rebuild by a late second change or by
  // the follow-up itself would show as a new id.
  tw_.run(20);
  EXPECT_EQ(idOf(tw_, "roombackground"), built);
}

// Each case starts on Room_shop2, which is none of the targets, so arriving at the target proves
// that the button caused a change.
TEST_F(NavTest, MenuButtonsLeadToTheirScreensAndClearTheBoardBonusFlag) {
  struct Case {
    const char* kind;
    const char* target;
    bool clearsImpulse;
  };
  for (const Case& c : {Case{"tournamentbutton", "Room3_cupselect", false}, Case{"teambutton", "Room4_team", true},
                        Case{"transferbutton", "Room5_transfermarket", true}, Case{"shopbutton", "Room_shopmain", true},
                        Case{"homebutton", "Room2_mainmenu", true}}) {
    SCOPED_TRACE(c.kind);
    at("Room_shop2");
    tw_.globals().set("impulse", 1);
    ASSERT_TRUE(tw_.tapOn(c.kind));
    // The tap's own doing; the cup-select screen clears the flag itself when it opens.
    EXPECT_EQ(tw_.globals().num("impulse"), c.clearsImpulse ? 0 : 1);
    tw_.run(2);
    EXPECT_EQ(tw_.currentScreen(), c.target);
  }
}

// The follow-up gives a standing notification a fresh life of 300 frames. The 100 frames before
// the tap and the 12 of the navigation therefore don't count: it is still there after 299 more and
// gone after the 300th.
TEST_F(NavTest, NotificationRaisedBeforeANavigationLivesOn300FramesAfterTheFollowUp) {
  at("Room_shopmain");
  raiseToast(tw_.world(), "Hello", "there");
  tw_.run(100);
  ASSERT_TRUE(tw_.tapOn("teambutton"));
  tw_.run(2 + 10);  // the change, then the follow-up
  ASSERT_EQ(tw_.count("toast"), 1);
  tw_.run(299);
  EXPECT_EQ(tw_.count("toast"), 1);
  EXPECT_TRUE(tw_.drewText("HELLO"));
  tw_.run(1);
  EXPECT_EQ(tw_.count("toast"), 0);
}

// The order of the two visits matters: the squad screen is opened last, so the screen before it is
// the one to return to. The check follows the tap with no frame run, and neither the lineup save
// nor the follow-up is armed.
TEST_F(NavTest, BackButtonReturnsAtOnceEvenDuringAPopup) {
  for (const char* last : {"Room2_mainmenu", "Room3_cupselect"}) {
    SCOPED_TRACE(last);
    at(last);
    at("Room4_team");
    tw_.globals().set("popup", 1);
    ASSERT_TRUE(tw_.tapOn("backtoprev"));
    EXPECT_EQ(tw_.currentScreen(), last);
    EXPECT_EQ(tw_.count("transition2"), 0);
    EXPECT_EQ(club(tw_).timer(PlayerData::kSaveLineup), -1);
    EXPECT_EQ(club(tw_).timer(PlayerData::kNavigation), -1);
    // The popup went with the screen it stood on: the menu shows again.
    EXPECT_EQ(tw_.globals().num("popup"), 0);
  }
}

// The counterpart of the back button case, where the flag drops to 0 with its screen: creating
// "rewards" raises the flag by itself, and the change must leave it at 1.
TEST_F(NavTest, ARewardsPopupKeepsThePopupFlagAcrossTheChange) {
  at("Room2_mainmenu");
  tw_.world().create("rewards");
  ASSERT_EQ(tw_.globals().num("popup"), 1);
  openScreen(tw_, "Room3_cupselect");
  EXPECT_EQ(tw_.globals().num("popup"), 1);
}

// Guards an order inside the screen change: an old popup flag has to be cleared before the new
// screen's components are created. Clearing it afterwards would wipe the flag that a component
// raised in onCreate, and the menu would show over the popup.
TEST_F(NavTest, APopupThatOpensAsItsScreenIsBuiltKeepsTheMenuHidden) {
  // A modal popup placed on a screen raises the flag when the screen builds it.
  struct OpensAtOnce : Component {
    void onCreate() override { g().set("popup", 1); }
  };
  tw_.world().registerKind<OpensAtOnce>("testpopup");
  for (const char* screen :
       {"Room2_mainmenu", "Room3_cupselect", "Room4_team", "Room5_transfermarket", "Room_shopmain", "Room_shop2"}) {
    SCOPED_TRACE(screen);
    tw_.world().extendScreen(screen, {{"testpopup", 0, 0, {}}});
    openScreen(tw_, screen);
    EXPECT_EQ(tw_.globals().num("popup"), 1);
    // Lowered by hand so that the next screen has to raise the flag itself instead of inheriting
    // it.
    tw_.globals().set("popup", 0);
  }
}

TEST_F(NavTest, MenuBuildsItsColumnFromTheTopAndFadesEachButtonIn) {
  openScreen(tw_, "Room_shopmain");
  // One is taken off because openScreen has already run a frame; the first button, due after 1,
  // therefore stands before the loop runs any more.
  const std::uint64_t born = tw_.world().frameCount() - 1;  // the frame the screen was built
  struct Seen {
    const char* kind;
    int after;  // frames after the menu's creation
  };
  const Seen order[] = {{"tournamentbutton", 1}, {"teambutton", 20}, {"transferbutton", 30}, {"shopbutton", 40}};
  for (const Seen& s : order) {
    SCOPED_TRACE(s.kind);
    ASSERT_TRUE(tw_.runUntil(60, [&] { return tw_.count(s.kind) > 0; }));
    EXPECT_EQ(tw_.world().frameCount() - born, static_cast<std::uint64_t>(s.after));
  }
  // Top to bottom: cups, team, transfer, shop, all at the left edge.
  double lastY = 0;
  for (const Seen& s : order) {
    Component* b = tw_.first(s.kind);
    EXPECT_GT(b->y, lastY);
    EXPECT_LT(b->x, 400);
    lastY = b->y;
  }
  // The shop button came 40 frames in: half faded after 25 more, full at 50 and no further steps.
  ButtonParent* shop = button("shopbutton");
  // The wait above stopped on the frame the shop button appeared, so these frames count from its
  // birth: 25 of 50 give 0.5.
  tw_.run(25);
  EXPECT_TRUE(approxEq(shop->zicht, 0.5));
  tw_.run(25);
  EXPECT_TRUE(approxEq(shop->zicht, 1));
  EXPECT_EQ(shop->timer(ButtonParent::kFadeInStep), -1);
  EXPECT_TRUE(approxEq(shop->alpha, 1));
}

// "buttonparent" counts the buttons of derived kinds too: four in the column plus the home button
// make 5. The same total and the same menu id after a change show that the buttons are neither
// lost nor doubled.
TEST_F(NavTest, TheMenuLivesAcrossScreensAndASecondOneIsNeverMade) {
  at("Room_shopmain");
  const std::uint64_t menu = idOf(tw_, "menu");
  const int buttons = tw_.count("buttonparent");
  EXPECT_EQ(buttons, 5);  // the column and the header's home button
  tw_.world().create("only1menu");
  EXPECT_EQ(tw_.count("menu"), 1);
  EXPECT_EQ(tw_.count("only1menu"), 0);
  at("Room4_team");
  EXPECT_EQ(idOf(tw_, "menu"), menu);
  EXPECT_EQ(tw_.count("buttonparent"), buttons);
  EXPECT_EQ(tw_.count("homebutton"), 1);
}

// The back button is not one of the menu's buttons, so it must outlast them.
TEST_F(NavTest, RemovingTheMenuTakesEveryMenuButtonWithIt) {
  at("Room_shopmain");
  tw_.world().removeAll("menu");
  tw_.run(1);
  EXPECT_EQ(tw_.count("buttonparent"), 0);
  EXPECT_EQ(tw_.count("homebutton"), 0);
  EXPECT_EQ(tw_.count("backtoprev"), 1);
}

// The button is removed before the tap, and the change alone doesn't restore it: after 2 + 9
// frames it is still missing, and the tenth frame of the follow-up puts it back.
TEST_F(NavTest, TheFollowUpBringsBackAMissingTransferButton) {
  at("Room_shopmain");
  tw_.world().removeAll("transferbutton");
  ASSERT_TRUE(tw_.tapOn("teambutton"));
  tw_.run(2 + 9);
  EXPECT_EQ(tw_.count("transferbutton"), 0);
  tw_.run(1);
  EXPECT_EQ(tw_.count("transferbutton"), 1);
}

// Each way in is tapped twice on the same screen. Under a popup three frames pass without a
// change, one more than a menu tap needs; with the flag down the target stands right after the
// tap, with one transition but no lineup save and no follow-up.
TEST_F(NavTest, ShopTabsAndTheHeaderAreasGoStraightThereUnlessAPopupIsOpen) {
  struct Case {
    const char* from;
    const char* kind;
    const char* target;
  };
  for (const Case& c : {Case{"Room_shopmain", "gotonutrition", "Room_shop2"}, Case{"Room_shop2", "gotofunds", "Room_shopmain"},
                        Case{"Room4_team", "headergotofunds", "Room_shopmain"},
                        Case{"Room2_mainmenu", "headergotonutrition", "Room_shop2"}}) {
    SCOPED_TRACE(c.kind);
    at(c.from);
    tw_.globals().set("popup", 1);
    ASSERT_TRUE(tw_.tapOn(c.kind));
    tw_.run(3);
    EXPECT_EQ(tw_.currentScreen(), c.from);
    tw_.globals().set("popup", 0);
    ASSERT_TRUE(tw_.tapOn(c.kind));
    EXPECT_EQ(tw_.currentScreen(), c.target);
    EXPECT_EQ(tw_.count("transition2"), 1);
    EXPECT_EQ(club(tw_).timer(PlayerData::kSaveLineup), -1);
    EXPECT_EQ(club(tw_).timer(PlayerData::kNavigation), -1);
  }
}

}  // namespace
}  // namespace tovik::test
