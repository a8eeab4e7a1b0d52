// The market's refill: the band of the player database chosen by the weakest rating in the squad,
// the owned players it skips, the list it stores and a refill that runs out of rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "market/market_fixture.h"

namespace tovik::test {
namespace {

// Refreshes the market with the weakest squad rating taken as `worst` and lets the new list show.
std::vector<std::int64_t> refillWith(TestWorld& tw, std::int64_t worst) {
  openScreen(tw, kMarket);
  EXPECT_TRUE(tw.tapOn(kind::refreshtransfermarket));
  marketController(tw).worstplayerrating = worst;  // the refill runs 1 frame after the tap
  tw.run(1);
  return storedList(tw);
}

struct BandCase {
  std::int64_t worst;
  std::set<std::int64_t> firstRows;  // where the first offer can land
};

class RefillBand : public ::testing::TestWithParam<BandCase> {};

// The walk starts 0 to 2 rows into the band and moves on to the first row rated at least the
// weakest rating; the rows are ordered by rating, weakest first.
TEST_P(RefillBand, TheFirstOfferComesFromTheBandOfTheWeakestRating) {
  const BandCase& c = GetParam();
  for (std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    TestWorldOptions o = marketWorld();
    o.seed = seed;
    TestWorld tw(o);
    const std::vector<std::int64_t> list = refillWith(tw, c.worst);
    EXPECT_TRUE(c.firstRows.count(list[0])) << "weakest " << c.worst << " seed " << seed << ": row " << list[0];
    for (std::size_t k = 1; k < list.size(); ++k) {
      EXPECT_GE(list[k] - list[k - 1], 1);
      EXPECT_LE(list[k] - list[k - 1], 5);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bands, RefillBand,
                         ::testing::Values(BandCase{8, {16, 17, 18}}, BandCase{20, {24}}, BandCase{30, {44}},
                                           BandCase{31, {46, 47, 48}}, BandCase{50, {103}},
                                           BandCase{51, {105, 106, 107}}, BandCase{81, {154, 155, 156}},
                                           BandCase{90, {172}}));

struct SquadCase {
  const char* what;
  ClubChanges club;
  std::int64_t worst;
};

class WeakestRating : public ::testing::TestWithParam<SquadCase> {};

TEST_P(WeakestRating, TheControllerTakesTheWeakestNonEmptySlotAtMostNinety) {
  TestWorld tw(marketWorld(GetParam().club));
  openScreen(tw, kMarket);
  EXPECT_EQ(marketController(tw).worstplayerrating, GetParam().worst) << GetParam().what;
}

ClubChanges squadOf(std::int64_t first) {
  ClubChanges c;
  for (int n = 1; n <= 16; ++n) c.push_back({profile_key::slot(n), n <= 14 ? first + n - 1 : 0});
  return c;
}

INSTANTIATE_TEST_SUITE_P(Squads, WeakestRating,
                         ::testing::Values(SquadCase{"a new game's squad", {}, 8},
                                           SquadCase{"players 46 to 59", squadOf(46), 31},
                                           SquadCase{"players rated above ninety", squadOf(185), 90}));

TEST(MarketRefill, OwnedPlayersAreNeverListed) {
  // Weakest 31: the walk starts at 46, 47 or 48, all owned with their next rows.
  const std::vector<std::int64_t> owned = {46, 47, 48, 49, 50, 53, 54};
  TestWorld tw(marketWorld({}, {{marketfile::kOwned, ownedMap(owned)}}));
  const std::vector<std::int64_t> list = refillWith(tw, 31);
  EXPECT_EQ(list[0], 51);
  for (std::int64_t n : list) EXPECT_EQ(std::count(owned.begin(), owned.end(), n), 0) << n;
  tw.run(12);
  EXPECT_EQ(shownOffers(tw), list);
}

TEST(MarketRefill, AMissingOwnedFileIsMadeHoldingNoPlayer) {
  TestWorld tw(marketWorld());
  refillWith(tw, 8);
  const std::optional<ValueMap> owned = storedMap(tw, marketfile::kOwned);
  ASSERT_TRUE(owned);
  EXPECT_EQ(*owned, (ValueMap{{"0", Value("0")}}));
}

// Rows 173 to 201 owned: the first offer is row 172, then the skip runs past the last row. That
// number is stored for slot 2 and the other slots keep what they showed; the screen stands.
TEST(MarketRefill, ARefillThatRunsOutOfRowsLeavesTheOtherSlotsAsTheyWere) {
  std::vector<std::int64_t> owned;
  for (std::int64_t n = 173; n <= 201; ++n) owned.push_back(n);
  TestWorld tw(marketWorld({}, {{marketfile::kOwned, ownedMap(owned)}}));
  openScreen(tw, kMarket);
  for (int k = 1; k <= 5; ++k) {
    MarketOffer old;
    old.number = 30 + k;
    old.type = "D";
    offerCard(tw, k).takeOffer(old);
  }
  const std::uint64_t screenId = idOf(tw, kind::transfercontroller);
  ASSERT_TRUE(tw.tapOn(kind::refreshtransfermarket));
  marketController(tw).worstplayerrating = 90;
  tw.run(3);
  EXPECT_EQ(idOf(tw, kind::transfercontroller), screenId) << "the screen was restarted";
  const std::vector<std::int64_t> list = storedList(tw);
  EXPECT_EQ(list[0], 172);
  EXPECT_GE(list[1], 202);
  EXPECT_EQ(list[2], -1);
  EXPECT_EQ(shownOffers(tw), (std::vector<std::int64_t>{172, 32, 33, 34, 35}));
  EXPECT_EQ(offerCard(tw, 1).offer.main, 90);
}

// A refill stores the list and restarts the screen; the new screen shows it one slot at a time,
// slot k 2k frames after the display was asked for (1 frame into the new screen).
TEST(MarketRefill, TheStoredListFillsOneSlotEveryTwoFrames) {
  TestWorld tw(marketWorld());
  const std::vector<std::int64_t> list = refillWith(tw, 31);
  tw.run(1);  // the display, asked for as the new screen was built, reads the stored list
  for (int k = 1; k <= 5; ++k) {
    std::vector<std::int64_t> want(5, 0);
    for (int j = 0; j < k; ++j) want[static_cast<std::size_t>(j)] = list[static_cast<std::size_t>(j)];
    tw.run(k == 1 ? 1 : 2);
    EXPECT_EQ(shownOffers(tw), want) << "slot " << k;
  }
}

}  // namespace
}  // namespace tovik::test
