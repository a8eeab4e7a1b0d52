// The stadium card and its two buttons on the home screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/numbers.h"
#include "shell/drawn_box.h"
#include "shell/nav_fixture.h"
#include "shell/stadium/maintenancestadium.h"
#include "shell/stadium/stadium.h"
#include "shell/stadium/upgradestadium.h"
#include "shell/effects/toast.h"

namespace tovik::test {
namespace {

// Checks the stadium from its bare figures up to the money paid. The first table calls the static
// calculations without a world; the other tests save a club, open Room2_mainmenu, read the card
// and tap its buttons. Two values share a name: the stored "upkeep" counts matches since the last
// maintenance, while the card's upkeep is the figure shown, 100 for a count of 0. The stored
// "degrond" is the stadium level and "managerlevel" the career. Payment is checked in the club, in
// the storage and on the rebuilt screen.
TEST(StadiumFiguresTest, BoostUpkeepAndMaintenancePriceByLevelAndMatchesPlayed) {
  struct Case {
    std::int64_t n;
    int upkeep;        // shown
    double boost[4];   // levels 0..3
    int price[4];      // maintenance, millions
  };
  // From level 1 up the boost is three times the level, scaled by upkeep: level 2 after one match
  // gives 6 x 0.75 = 4.5. At four matches it is 1 for every level, and from five on 0. The prices
  // fit 0.15 x level x (100 - upkeep) rounded up, with 1 as the least: level 2 after three matches
  // gives 0.15 x 2 x 75 = 22.5, so 23.
  const Case cases[] = {
      {0, 100, {1, 3, 6, 9}, {0, 0, 0, 0}},
      {1, 75, {1, 2.25, 4.5, 6.75}, {1, 4, 8, 12}},
      {2, 50, {0, 1.5, 3, 4.5}, {1, 8, 15, 23}},  // level 0: a half rounds to the even 0
      {3, 25, {0, 0.75, 1.5, 2.25}, {1, 12, 23, 34}},
      {4, 20, {1, 1, 1, 1}, {1, 12, 24, 36}},
      {5, 20, {0, 0, 0, 0}, {1, 12, 24, 36}},
      {40, 20, {0, 0, 0, 0}, {1, 12, 24, 36}},
  };
  for (const Case& c : cases) {
    for (int level = 0; level < 4; ++level) {
      SCOPED_TRACE("n " + std::to_string(c.n) + " level " + std::to_string(level));
      const Stadium::Figures f = Stadium::figures(level, c.n);
      EXPECT_EQ(f.upkeep, c.upkeep);
      EXPECT_TRUE(approxEq(f.boost, c.boost[level])) << f.boost;
      // With no match played there is nothing to maintain and the card offers no button, so the
      // zeros in that row are not compared.
      if (c.n > 0) {
        EXPECT_EQ(MaintenanceStadium::priceFor(level, f.upkeep), c.price[level]);
      }
    }
  }
}

// The first fields are what is saved before the start, the rest what the screen must show for it.
struct CardCase {
  const char* name;
  int level;
  int matches;         // since the last maintenance
  int career;
  const char* boostText;
  Color boostColour;
  int upkeep;          // shown
  int price;           // maintenance in millions; 0: no maintenance button
  bool upgradable;
  const char* levelLine;
};

const Color kOrange = Color::rgb(255, 127, 0), kRed = Color::rgb(255, 0, 0);

TEST(StadiumCardTest, WhatTheHomeScreenShows) {
  // The rows sit on both sides of the career limits: level 1 can't grow at career 4 but can at 5,
  // and level 0 can at 2. The boost is white when maintained, orange after one match and red from
  // three on in these rows.
  const CardCase cases[] = {
      {"new game", 0, 0, 0, "TEAM BOOST % : 1", colors::white, 100, 0, false, "UNLOCKS AT SUNDAY CUP"},
      {"level 2 after three", 2, 3, 5, "TEAM BOOST % : 1.50", kRed, 25, 23, false, "NEXT UPGRADE AT CHAMPIONS CUP"},
      {"level 3 after four", 3, 4, 11, "TEAM BOOST % : 1", kRed, 20, 36, false, "FULLY UPGRADED"},
      {"level 1 after six", 1, 6, 5, "TEAM BOOST % : 0", kRed, 20, 12, true, "UPGRADE FOR 50 MILLION"},
      {"level 1 after one", 1, 1, 4, "TEAM BOOST % : 2.25", kOrange, 75, 4, false, "NEXT UPGRADE AT FARMERS LEAGUE 1"},
      {"level 0 at Sunday cup", 0, 0, 2, "TEAM BOOST % : 1", colors::white, 100, 0, true, "UPGRADE FOR 25 MILLION"},
  };
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The career goes into the saved club, while level and matches go into the settings, which are
    // stored apart from it.
    TestWorld tw(navWorld({{"managerlevel", std::to_string(c.career)}},
                          {{PlayerData::kSection, "degrond", c.level}, {PlayerData::kSection, "upkeep", c.matches}}));
    openScreen(tw, "Room2_mainmenu");
    auto* card = tw.first<Stadium>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->upkeep, c.upkeep);
    // The global has to follow the card, since the boost is also read from there.
    EXPECT_TRUE(approxEq(tw.globals().num("stadiumboost"), card->boost));
    bool boostSeen = false;
    // The same text drawn in black is passed over, so the colour check falls on the coloured copy;
    // the flag catches the case where only a black one, or none, was drawn.
    for (const auto& t : tw.canvas().texts())
      if (t.text == c.boostText && !(t.color == colors::black)) {
        boostSeen = true;
        EXPECT_EQ(t.color, c.boostColour);
      }
    EXPECT_TRUE(boostSeen) << c.boostText;
    EXPECT_TRUE(tw.drewText(c.levelLine));
    EXPECT_TRUE(tw.drewText("LEVEL " + std::to_string(c.level)));
    // The card's picture is its body on the card's place, with the level tab above it.
    const std::optional<Box> body = drawnBox(tw, "spr_stadium_card");
    ASSERT_TRUE(body.has_value());
    EXPECT_DOUBLE_EQ(body->x1, stadiumlayout::kLeft);
    EXPECT_DOUBLE_EQ(body->x2, stadiumlayout::kRight);
    // The picture starts above the card's top because the level tab is part of it.
    EXPECT_LT(body->y1, stadiumlayout::kTop);
    EXPECT_GE(body->y2, stadiumlayout::kBottom);
    auto* fix = tw.first<MaintenanceStadium>();
    EXPECT_EQ(fix != nullptr, c.price != 0);
    if (fix) {
      EXPECT_EQ(fix->price, c.price);
      EXPECT_TRUE(tw.drewText(std::to_string(c.price) + "M"));
    }
    // Unlike the maintenance button, this one stands on the screen even when no upgrade is
    // possible; only its tappable flag differs.
    ASSERT_NE(tw.first<UpgradeStadium>(), nullptr);
    EXPECT_EQ(tw.first<UpgradeStadium>()->tappable, c.upgradable);
  }
}

// Reads the club back from storage, not from the running game, so it shows what would survive a
// restart; a missing file counts as an empty map.
std::int64_t storedFunds(TestWorld& tw) {
  return tw.storage().loadMap(PlayerData::kFile).value_or(ValueMap{})["funds"].integer();
}

// Gives an empty string when no notification stands, so expecting "" means that none was raised.
std::string toastLine(TestWorld& tw) {
  auto* t = tw.first<Toast>();
  return t ? t->message + " / " + t->message2 : "";
}

// Level 2 after three matches costs 23 million, exactly what the club has, so the comparison with
// the price must let equal funds through.
TEST(StadiumMaintenanceTest, FundsExactlyThePriceGoThroughAndLeaveNothing) {
  TestWorld tw(navWorld({{"funds", "23000000"}, {"managerlevel", "5"}},
                        {{PlayerData::kSection, "degrond", 2}, {PlayerData::kSection, "upkeep", 3}}));
  openScreen(tw, "Room2_mainmenu");
  ASSERT_TRUE(tw.tapOn("maintenancestadium"));
  EXPECT_EQ(club(tw).funds, 0);
  EXPECT_EQ(tw.storage().readNumber(PlayerData::kSection, "upkeep", -1), 0);
  EXPECT_EQ(toastLine(tw), "OH YES!!! / Fixed that stadium right up!");
  // The screen came back with a maintained stadium: no price to pay, full boost.
  EXPECT_EQ(tw.count("maintenancestadium"), 0);
  EXPECT_EQ(tw.first<Stadium>()->upkeep, 100);
  EXPECT_TRUE(approxEq(tw.globals().num("stadiumboost"), 6));
  EXPECT_EQ(storedFunds(tw), 0);  // paid on the disk with the tap, as the upkeep is
  // A frame later the stored amount is read again, as a save that follows the tap must not bring
  // the old funds back.
  tw.run(1);
  EXPECT_EQ(storedFunds(tw), 0);
}

// The first case is one unit below the 23 million. In the second the funds drop after the screen
// was built, so the button has to look at them when tapped and not rely on what it saw on opening.
TEST(StadiumMaintenanceTest, ShortOfCashNothingChanges) {
  struct Case {
    const char* name;
    std::int64_t fundsAtOpen;
    std::int64_t fundsAtTap;
  };
  for (const Case& c : {Case{"short from the start", 22999999, 22999999}, Case{"spent since the screen opened", 50000000, 1000000}}) {
    SCOPED_TRACE(c.name);
    TestWorld tw(navWorld({{"funds", std::to_string(c.fundsAtOpen)}},
                          {{PlayerData::kSection, "degrond", 2}, {PlayerData::kSection, "upkeep", 3}}));
    openScreen(tw, "Room2_mainmenu");
    club(tw).funds = c.fundsAtTap;
    const std::uint64_t card = tw.first<Stadium>()->id();
    ASSERT_TRUE(tw.tapOn("maintenancestadium"));
    EXPECT_EQ(club(tw).funds, c.fundsAtTap);
    EXPECT_EQ(toastLine(tw), "Oh dear!!! / Not enough cash for maintenance...");
    EXPECT_EQ(tw.storage().readNumber(PlayerData::kSection, "upkeep", -1), 3);
    // The same id means the screen was not rebuilt, and the idle timer below that no save was set
    // off by the refusal.
    EXPECT_EQ(tw.first<Stadium>()->id(), card);
    EXPECT_EQ(club(tw).timer(PlayerData::kSaveProfile), -1);
  }
}

TEST(StadiumUpgradeTest, NeedsTheCareerLevelAndTheFunds) {
  struct Case {
    const char* name;
    int career;
    std::int64_t funds;
    bool grows;
    const char* toast;
  };
  // Going from level 2 to 3 takes career 8 and 100 million. Too low a career is refused without a
  // notification, however rich the club; too little money is refused with one. The first toast is
  // split into two literals because two question marks followed by an exclamation mark can be read
  // as a trigraph.
  const Case cases[] = {
      {"career 7", 7, 500000000, false, ""},
      {"career 8, exactly the price", 8, 100000000, true, "WHAAAATTT?" "?!! / YOUR STADIUM JUST GREW! I SWEAR!!"},
      {"career 8, a unit short", 8, 99999999, false, "Not enough cash mate... / MAYBE SELL SOME ORGANS?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld tw(navWorld({{"funds", std::to_string(c.funds)}, {"managerlevel", std::to_string(c.career)}},
                          {{PlayerData::kSection, "degrond", 2}, {PlayerData::kSection, "upkeep", 2}}));
    openScreen(tw, "Room2_mainmenu");
    ASSERT_TRUE(tw.tapOn("upgradestadium"));
    EXPECT_EQ(toastLine(tw), c.toast);
    const int level = c.grows ? 3 : 2;
    EXPECT_EQ(tw.storage().readNumber(PlayerData::kSection, "degrond", -1), level);
    // A new level also counts as fresh maintenance: the two matches played go back to 0, while a
    // refusal leaves them.
    EXPECT_EQ(tw.storage().readNumber(PlayerData::kSection, "upkeep", -1), c.grows ? 0 : 2);
    EXPECT_EQ(tw.first<Stadium>()->stadiumlevel, level);
    EXPECT_EQ(club(tw).funds, c.grows ? 0 : c.funds);
    if (c.grows) {
      EXPECT_EQ(tw.globals().num("stadiumlevel"), 3);
      EXPECT_TRUE(tw.drewText("FULLY UPGRADED"));
      EXPECT_EQ(storedFunds(tw), 0);  // paid on the disk with the tap, as the new level is
      tw.run(1);
      EXPECT_EQ(storedFunds(tw), 0);
    }
  }
}

}  // namespace
}  // namespace tovik::test
