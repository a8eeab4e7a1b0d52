// The squad screen's help: each "?" tap opens one more help popup, each closed by a tap of its
// own, and the closing tap reaches nothing beneath. The feature vote on the cup-select screen:
// offered from career level 5 until it is cast, one event for the button tapped, the thanks, and
// never again, also after the game starts anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/booking_fixture.h"
#include "platform/analytics.h"
#include "shell/help/popuphelp.h"
#include "shell/help/vote.h"
#include "shell/nav_fixture.h"
#include "squad/squad_fixture.h"

namespace tovik::test {
namespace {

// ------------------------------------------------------------------ help

TEST(HelpPopup, EachTapOnTheButtonOpensOneMoreEachClosedByItsOwnTap) {
  TestWorld tw(squadClub(kRight433));
  openSquad(tw);
  ASSERT_TRUE(tw.tapOn("callforhelp"));
  tw.run(1);
  ASSERT_EQ(tw.count("popuphelp"), 1);
  EXPECT_TRUE(tw.drewText(PopupHelp::kLine1));
  EXPECT_TRUE(tw.drewText(PopupHelp::kLine2));
  EXPECT_TRUE(tw.drewText("Tap here to close "));
  EXPECT_TRUE(tw.drewSprite("spr_dim"));
  // Nothing beneath is suspended.
  for (Component* c : tw.world().components()) EXPECT_TRUE(c->active()) << c->kind();
  ASSERT_TRUE(tw.tapOn("callforhelp"));  // the "?" still answers under the first popup
  tw.run(1);
  ASSERT_EQ(tw.count("popuphelp"), 2);
  ASSERT_TRUE(tw.tapOn("popuphelp"));
  EXPECT_EQ(tw.count("popuphelp"), 1);
  EXPECT_EQ(tw.count("transition2"), 1);
  ASSERT_TRUE(tw.tapOn("popuphelp"));
  EXPECT_EQ(tw.count("popuphelp"), 0);
  EXPECT_EQ(tw.globals().num("popup"), 0);
}

TEST(HelpPopup, TheClosingTapOpensNoPlayerCardBeneath) {
  TestWorld tw(squadClub(kRight433));
  openSquad(tw);
  ASSERT_TRUE(tw.tapOn("callforhelp"));
  tw.run(1);
  PlayerCard* under = cardOn(tw, 7);
  const Point p = under->hitCentre();
  tw.tap(p.x, p.y);
  tw.run(15);
  EXPECT_EQ(tw.count("popuphelp"), 0);
  EXPECT_FALSE(under->popup);
  EXPECT_EQ(tw.count("sellplayer"), 0);
  // Once it is closed the card answers again.
  tw.tap(p.x, p.y);
  EXPECT_TRUE(under->popup);
}

// ------------------------------------------------------------------ the vote

struct VoteCase {
  int level;
  int voted1;  // -1: never stored
  bool offered;
};

class VoteOffer : public ::testing::TestWithParam<VoteCase> {};

TEST_P(VoteOffer, StandsFromLevelFiveUntilCast) {
  const VoteCase& c = GetParam();
  StoredSettings settings;
  if (c.voted1 >= 0) settings.emplace_back(kProfileSection, "voted1", c.voted1);
  TestWorld tw(navWorld({{"managerlevel", c.level}}, settings));
  openScreen(tw, "Room3_cupselect");
  const int buttons = c.offered ? 1 : 0;
  EXPECT_EQ(tw.count("vote1"), buttons);
  EXPECT_EQ(tw.count("vote2"), buttons);
  EXPECT_EQ(tw.count("vote3"), buttons);
}

INSTANTIATE_TEST_SUITE_P(Help, VoteOffer,
                         ::testing::Values(VoteCase{4, -1, false}, VoteCase{5, -1, true},
                                           VoteCase{5, 0, true}, VoteCase{11, 0, true}, VoteCase{5, 1, false},
                                           VoteCase{7, 2, false}));

TEST(Vote, ATapSendsItsOwnEventOnceThanksAndTheVoteIsGoneForGood) {
  const std::vector<std::pair<const char*, const char*>> buttons = {{"vote1", "Vote:nextfeature:gameplay"},
                                                                    {"vote2", "Vote:nextfeature:matchgrip"},
                                                                    {"vote3", "Vote:nextfeature:content"}};
  for (const auto& [tapped, event] : buttons) {
    SCOPED_TRACE(tapped);
    TestWorld tw(navWorld({{"managerlevel", 5}}));
    openScreen(tw, "Room3_cupselect");
    tw.host().fileAnalytics()->clear();
    const std::uint64_t screen = idOf(tw, "tournamentGUI");
    ASSERT_TRUE(tw.tapOn(tapped));
    EXPECT_EQ(storedSetting(tw, "voted1"), 1);
    // A tap on another option before the screen opens again counts for nothing.
    ASSERT_TRUE(tw.tapOn(std::string(tapped) == "vote1" ? "vote2" : "vote1"));
    EXPECT_EQ(tw.host().fileAnalytics()->sent(), std::vector<std::string>{event});
    tw.run(1);
    EXPECT_EQ(shownToast(tw), toastOf("Thanks for voting.", "Really appreciate it!"));
    EXPECT_NE(idOf(tw, "tournamentGUI"), screen) << "the screen opened again";
    EXPECT_EQ(tw.count("vote"), 0);
    EXPECT_EQ(tw.count("transition2"), 1);
    EXPECT_EQ(tw.host().fileAnalytics()->sent().size(), 1u);
    tw.restart();
    tw.run(1);
    openScreen(tw, "Room3_cupselect");
    EXPECT_EQ(tw.count("vote"), 0);
  }
}

}  // namespace
}  // namespace tovik::test
