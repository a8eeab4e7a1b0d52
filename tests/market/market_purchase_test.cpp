// Buying a market offer or the special offer: the price rules, the club as it stands at the tap,
// a full squad, one purchase per tap and the order of the writes.
#include <gtest/gtest.h>

#include "market/market_fixture.h"
#include "market/market_offer.h"

namespace tovik::test {
namespace {

// Player 46 (rating 31) is listed in slot 1: his price is 31 x 500,000 x 2.1.
constexpr std::int64_t kListed = 46;
constexpr std::int64_t kPrice = 32550000;
// Player 205 (rating 85) as the special offer: 85 x 500,000 x 1.2.
constexpr std::int64_t kSpecialFee = 51000000;

TestWorldOptions listedMarket(std::int64_t funds, ClubChanges more = {}) {
  more.push_back({profile_key::funds, funds});
  return marketWorld(more, {{marketfile::kListed, listedMap({kListed, 47, 48, 49, 50})}},
                     {{marketfile::kRefreshDue, "0"}});
}

// The market with its stored list on show.
void openListedMarket(TestWorld& tw) {
  openScreen(tw, kMarket);
  tw.run(12);
  ASSERT_EQ(offerCard(tw, 1).offer.number, kListed);
}

BuyPlayer* buyButton(TestWorld& tw) { return tw.first<BuyPlayer>(); }

TEST(MarketPrices, PricesAreWholeUnitsFromTheRating) {
  struct Case {
    std::int64_t rating, market, special;
    const char* shown;
  };
  for (const Case& c : {Case{40, 42000000, 24000000, "42"}, Case{50, 52500000, 30000000, "52.50"},
                        Case{31, 32550000, 18600000, "32.55"}, Case{123, 129150000, 73800000, "129.15"}}) {
    EXPECT_EQ(marketPrice(c.rating, 500000), c.market) << c.rating;
    EXPECT_EQ(specialFee(c.rating, 500000), c.special) << c.rating;
    EXPECT_EQ(millionsText(static_cast<double>(c.market)), c.shown) << c.rating;
  }
}

struct FundsCase {
  std::int64_t funds;
  bool bought;
};

class MarketFunds : public ::testing::TestWithParam<FundsCase> {};

// A purchase needs a balance above 0: the price itself is not enough, one unit more is.
TEST_P(MarketFunds, APurchaseNeedsABalanceAboveZero) {
  const FundsCase& c = GetParam();
  TestWorld tw(listedMarket(c.funds));
  openListedMarket(tw);
  const std::string before = tw.fileText(PlayerData::kFile);
  openOffer(tw, 1);
  ASSERT_NE(buyButton(tw), nullptr);
  ASSERT_TRUE(tw.tapOn(kind::buyplayer));
  ASSERT_NE(toast(tw), nullptr);
  if (c.bought) {
    EXPECT_EQ(toast(tw)->message, "DONE DEAL");
    EXPECT_EQ(club(tw).funds, c.funds - kPrice);
    EXPECT_EQ(storedSlots(tw)[15], kListed);  // slot 16, the highest empty one
    EXPECT_TRUE(marketfile::isOwned(marketfile::loadOwned(tw.storage()), kListed));
    EXPECT_EQ(tw.globals().text("newplayerslot"), "p16");
    tw.run(1);
    EXPECT_EQ(tw.currentScreen(), "Room4_team");
  } else {
    EXPECT_EQ(toast(tw)->message2, "You don't have enough money!");
    EXPECT_EQ(club(tw).funds, c.funds);
    EXPECT_EQ(tw.fileText(PlayerData::kFile), before);
    EXPECT_FALSE(tw.fileExists(marketfile::kOwned) &&
                 marketfile::isOwned(marketfile::loadOwned(tw.storage()), kListed));
    EXPECT_EQ(tw.currentScreen(), kMarket);
  }
}

INSTANTIATE_TEST_SUITE_P(Balance, MarketFunds,
                         ::testing::Values(FundsCase{kPrice - 1, false}, FundsCase{kPrice, false},
                                           FundsCase{kPrice + 1, true}, FundsCase{kPrice + 10000000, true}));

// The club's funds changed after the market opened (and after the popup did): the purchase pays
// from the funds as they are at the tap.
TEST(MarketPurchase, ThePurchasePaysFromTheFundsAtTheTap) {
  struct Case {
    std::int64_t atOpen, atTap;
    bool bought;
  };
  for (const Case& c : {Case{kPrice + 1, 200000000, true}, Case{200000000, kPrice, false}}) {
    TestWorld tw(listedMarket(c.atOpen));
    openListedMarket(tw);
    openOffer(tw, 1);
    ASSERT_NE(buyButton(tw), nullptr);
    club(tw).funds = c.atTap;
    ASSERT_TRUE(tw.tapOn(kind::buyplayer));
    EXPECT_EQ(club(tw).funds, c.bought ? c.atTap - kPrice : c.atTap) << c.atOpen << " -> " << c.atTap;
    EXPECT_EQ(storedClub(tw)[profile_key::funds].integer(), c.bought ? c.atTap - kPrice : c.atOpen);
  }
}

ClubChanges fullSquad() { return {{profile_key::slot(15), 15}, {profile_key::slot(16), 16}}; }

TEST(MarketPurchase, AFullSquadOffersOnlyTheCloseButton) {
  TestWorld tw(listedMarket(200000000, fullSquad()));
  openListedMarket(tw);
  openOffer(tw, 1);
  EXPECT_EQ(buyButton(tw), nullptr);
  EXPECT_TRUE(tw.drewText("NO ROOM IN TEAM"));
  ASSERT_TRUE(tw.tapOn(kind::closeplayerbuy));
  EXPECT_FALSE(offerCard(tw, 1).popup);
  EXPECT_FALSE(offerCard(tw, 2).suspended());
}

// The squad filled up between the popup and the tap: the purchase is refused with nothing written.
TEST(MarketPurchase, ASquadFullAtTheTapIsRefusedWithNothingWritten) {
  TestWorld tw(listedMarket(200000000, {{profile_key::slot(15), 15}}));
  openListedMarket(tw);
  openOffer(tw, 1);
  ASSERT_NE(buyButton(tw), nullptr);
  club(tw).pnumber[16] = 16;
  const std::string before = tw.fileText(PlayerData::kFile);
  ASSERT_TRUE(tw.tapOn(kind::buyplayer));
  ASSERT_NE(toast(tw), nullptr);
  EXPECT_EQ(toast(tw)->message, "Transfer FAILED!");
  EXPECT_EQ(toast(tw)->message2, "NO ROOM IN TEAM");
  EXPECT_EQ(tw.fileText(PlayerData::kFile), before);
  EXPECT_FALSE(tw.fileExists(marketfile::kOwned) &&
               marketfile::isOwned(marketfile::loadOwned(tw.storage()), kListed));
  EXPECT_EQ(club(tw).funds, 200000000);
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), kMarket);
}

TEST(MarketPurchase, TwoTapsOnTheBuyButtonBuyOnce) {
  TestWorld tw(listedMarket(200000000));
  openListedMarket(tw);
  openOffer(tw, 1);
  BuyPlayer* buy = buyButton(tw);
  ASSERT_NE(buy, nullptr);
  inHandler(tw, buy, [&] {
    buy->onTap({});
    buy->onTap({});
  });
  EXPECT_EQ(club(tw).funds, 200000000 - kPrice);
  EXPECT_EQ(storedSlots(tw)[15], kListed);
  EXPECT_EQ(storedSlots(tw)[14], 0);
  EXPECT_EQ(tw.fileText(marketfile::kPurchaseCount), "1\n");
}

// A write broken half-way (as a kill would leave it) on the club's save: the owned players are not
// written after it, so the player is never owned without standing in the stored squad.
TEST(MarketPurchase, TheClubIsSavedBeforeThePlayerCountsAsOwned) {
  TestWorld tw(listedMarket(200000000));
  openListedMarket(tw);
  openOffer(tw, 1);
  tw.storage().failNextWriteAfter(16);
  ASSERT_TRUE(tw.tapOn(kind::buyplayer));
  EXPECT_EQ(storedSlots(tw)[15], 0);
  EXPECT_FALSE(marketfile::isOwned(marketfile::loadOwned(tw.storage()), kListed));
  tw.restart();
  tw.run(1);
  EXPECT_EQ(club(tw).pnumber[16], 0);
}

// A kill right after the club's save, before the owned players are written: the player stands in
// the stored squad but is not on the owned list. The next run's market must not offer him again,
// or a second purchase would put him into two slots and take his price twice.
TEST(MarketPurchase, APlayerInTheSquadIsNotOfferedAgainAfterAKillBeforeHisOwnership) {
  TestWorld tw(listedMarket(200000000));
  openListedMarket(tw);
  openOffer(tw, 1);
  Storage& st = tw.storage();
  st.setWriteObserver([&](const std::string& file, bool) {
    if (file == PlayerData::kFile) st.failNextWriteAfter(0);
  });
  ASSERT_TRUE(tw.tapOn(kind::buyplayer));
  st.setWriteObserver({});
  ASSERT_EQ(storedSlots(tw)[15], kListed);
  ASSERT_FALSE(marketfile::isOwned(marketfile::loadOwned(tw.storage()), kListed));
  tw.restart();
  tw.run(1);
  openScreen(tw, kMarket);
  tw.run(12);
  EXPECT_EQ(shownOffers(tw), (std::vector<std::int64_t>{0, 47, 48, 49, 50}));
}

TEST(MarketPurchase, ABoughtPlayersSlotStaysEmptyUntilTheNextRefill) {
  TestWorld tw(listedMarket(200000000));
  openListedMarket(tw);
  openOffer(tw, 1);
  ASSERT_TRUE(tw.tapOn(kind::buyplayer));
  tw.run(2);
  ASSERT_EQ(tw.currentScreen(), "Room4_team");
  openScreen(tw, kMarket);
  tw.run(12);
  EXPECT_EQ(shownOffers(tw), (std::vector<std::int64_t>{0, 47, 48, 49, 50}));
  EXPECT_EQ(storedList(tw)[0], kListed);
}

// ---------------------------------------------------------------- the special offer

TestWorldOptions specialMarket(std::int64_t funds, ClubChanges more = {}) {
  more.push_back({profile_key::funds, funds});
  return marketWorld(more);
}

TransferPlayerSpecial& special(TestWorld& tw, const char* k) { return *dynamic_cast<TransferPlayerSpecial*>(tw.first(k)); }

void buySpecial(TestWorld& tw, const char* k) {
  const Point p = special(tw, k).hitCentre();
  tw.tap(p.x, p.y);
  tw.run(TransferPlayerSpecial::kBuyDelay);
  ASSERT_TRUE(tw.tapOn(kind::buyspecial));
}

TEST(SpecialOffer, EachCardShowsItsOwnPlayer) {
  TestWorld tw(specialMarket(10000000));
  openScreen(tw, kMarket);
  tw.run(1);
  TransferPlayerSpecial& a = special(tw, kind::transferplayerSpecial);
  TransferPlayerSpecial& b = special(tw, kind::transferplayerSpecial2);
  EXPECT_EQ(a.number, 205);
  EXPECT_EQ(a.main, 85);
  EXPECT_EQ(a.value, kSpecialFee);
  EXPECT_EQ(b.number, 204);
  EXPECT_EQ(b.name, "Fedor Kalits");
  EXPECT_EQ(b.value, 27000000);
  EXPECT_TRUE(tw.drewText("Fee: 27  Million "));
  EXPECT_TRUE(tw.drewText("Quality: 45"));
}

class SpecialFunds : public ::testing::TestWithParam<FundsCase> {};

// Unlike the market, the special offer sells for the last unit of funds.
TEST_P(SpecialFunds, TheFeeMayTakeTheFundsToZero) {
  const FundsCase& c = GetParam();
  TestWorld tw(specialMarket(c.funds));
  openScreen(tw, kMarket);
  buySpecial(tw, kind::transferplayerSpecial);
  ASSERT_NE(toast(tw), nullptr);
  EXPECT_EQ(toast(tw)->message, c.bought ? "DONE DEAL" : "Transfer FAILED!");
  EXPECT_EQ(club(tw).funds, c.bought ? c.funds - kSpecialFee : c.funds);
  EXPECT_EQ(storedSlots(tw)[15], c.bought ? 205 : 0);
}

INSTANTIATE_TEST_SUITE_P(Balance, SpecialFunds,
                         ::testing::Values(FundsCase{kSpecialFee - 1, false}, FundsCase{kSpecialFee, true},
                                           FundsCase{kSpecialFee + 1, true}));

TEST(SpecialOffer, TheSamePlayerCanBeBoughtTwice) {
  TestWorld tw(specialMarket(200000000));
  for (int round = 0; round < 2; ++round) {
    openScreen(tw, kMarket);
    buySpecial(tw, kind::transferplayerSpecial);
    tw.run(2);
  }
  EXPECT_EQ(storedSlots(tw)[15], 205);
  EXPECT_EQ(storedSlots(tw)[14], 205);
  EXPECT_EQ(club(tw).funds, 200000000 - 2 * kSpecialFee);
  EXPECT_FALSE(tw.fileExists(marketfile::kPurchaseCount) && tw.fileText(marketfile::kPurchaseCount) != "0\n");
}

TEST(SpecialOffer, ThePurchasePaysFromTheFundsAtTheTap) {
  TestWorld tw(specialMarket(200000000));
  openScreen(tw, kMarket);
  const Point p = special(tw, kind::transferplayerSpecial2).hitCentre();
  tw.tap(p.x, p.y);
  tw.run(TransferPlayerSpecial::kBuyDelay);
  club(tw).funds = 27000000;
  ASSERT_TRUE(tw.tapOn(kind::buyspecial));
  EXPECT_EQ(club(tw).funds, 0);
  EXPECT_EQ(storedSlots(tw)[15], 204);
}

}  // namespace
}  // namespace tovik::test
