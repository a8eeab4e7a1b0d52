// The market's refresh: its due time in save_file1.txt across a fake clock, the countdown, the
// purchase count, the speed-up button's states and the cut that ends a wait.
#include <gtest/gtest.h>

#include <cmath>

#include "market/due_time.h"
#include "market/market_fixture.h"
#include "platform/clock.h"

namespace tovik::test {
namespace {

constexpr double kWait = duetime::kRefreshWait;

TEST(DueTime, TheCountdownIsHoursMinutesAndSecondsLeft) {
  struct Case {
    double left;
    const char* text;
  };
  for (const Case& c : {Case{10800, "03:00:00"}, Case{10799.5, "02:59:59"}, Case{3661, "01:01:01"},
                        Case{59.99, "00:00:59"}, Case{0, "00:00:00"}, Case{-30, "00:00:00"},
                        Case{36000 + 600 + 5, "10:10:05"}}) {
    EXPECT_EQ(duetime::countdown(1000, 1000 + c.left), c.text) << c.left;
  }
}

TEST(DueTime, ALineThatIsNoNumberIsNoDueTime) {
  TestWorld tw(marketWorld());
  struct Case {
    const char* line;
    std::optional<double> due;
  };
  for (const Case& c : {Case{"1483228800", 1483228800.0}, Case{" 1483228800 ", 1483228800.0}, Case{"12.25", 12.25},
                        Case{"", std::nullopt}, Case{"abc", std::nullopt}, Case{"12abc", std::nullopt},
                        Case{"1e999", std::nullopt}}) {
    tw.storage().writeLine("due.txt", c.line);
    EXPECT_EQ(duetime::read(tw.storage(), "due.txt"), c.due) << '"' << c.line << '"';
  }
  tw.storage().remove("due.txt");
  EXPECT_EQ(duetime::read(tw.storage(), "due.txt"), std::nullopt);
}

// A due time far in the past or the future is written as the whole number it is, all its digits.
TEST(DueTime, ADueTimeIsWrittenWithAllItsDigitsAndReadBackTheSame) {
  TestWorld tw(marketWorld());
  for (double due : {1483228800.4, -1e300, -1.7976931348623157e308, 1e63, 1e300}) {
    ASSERT_TRUE(duetime::write(tw.storage(), "due.txt", due, true));
    EXPECT_EQ(duetime::read(tw.storage(), "due.txt"), std::nearbyint(due)) << due;
  }
}

// The purchase count takes what its line holds as a number, held to 0 to a million, and adds one;
// without the file nothing is counted.
TEST(MarketFiles, APurchaseAddsOneToTheCountHeldToWhatTheGameCouldWrite) {
  struct Case {
    const char* line;
    const char* after;
  };
  for (const Case& c : {Case{"4", "5\n"}, Case{" 2.6 ", "4\n"}, Case{"abc", "1\n"}, Case{"-7", "1\n"},
                        Case{"99999999999999999999", "1000001\n"}, Case{"1e300", "2\n"}}) {
    TestWorld tw(marketWorld({}, {}, {{marketfile::kPurchaseCount, c.line}}));
    marketfile::countPurchase(tw.storage());
    EXPECT_EQ(tw.fileText(marketfile::kPurchaseCount), c.after) << '"' << c.line << '"';
  }
  TestWorld none(marketWorld());
  marketfile::countPurchase(none.storage());
  EXPECT_FALSE(none.fileExists(marketfile::kPurchaseCount));
}

TEST(MarketRefresh, AFirstVisitShowsEmptySlotsAndTheRefreshAvailable) {
  TestWorld tw(marketWorld());
  openScreen(tw, kMarket);
  tw.run(15);
  EXPECT_EQ(shownOffers(tw), (std::vector<std::int64_t>(5, 0)));
  EXPECT_TRUE(refreshButton(tw).clickable);
  EXPECT_TRUE(tw.drewText("TAP TO REFRESH AND REFILL"));
  EXPECT_FALSE(speedUp(tw).clickable);
  EXPECT_EQ(speedUp(tw).label, SpeedUpTransfer::kAvailableLabel);
  EXPECT_EQ(tw.fileText(marketfile::kPurchaseCount), "0\n");
  EXPECT_EQ(tw.count(kind::extratransfer), 0);
}

TEST(MarketRefresh, ATapStoresAWholeDueTimeThreeHoursAheadAndCountsDown) {
  TestWorld tw(marketWorld({}, {}, {{marketfile::kPurchaseCount, "4"}}));
  openScreen(tw, kMarket);
  tw.clock().advance(0.37);  // the tap does not fall on a whole second
  ASSERT_TRUE(tw.tapOn(kind::refreshtransfermarket));
  const double now = tw.clock().now();
  const std::string line = tw.fileText(marketfile::kRefreshDue);
  EXPECT_EQ(line, std::to_string(static_cast<long long>(std::nearbyint(now) + kWait)) + "\n");
  EXPECT_EQ(tw.fileText(marketfile::kPurchaseCount), "0\n");
  tw.run(2);  // the refill restarts the market; the new button finds the wait pending
  EXPECT_FALSE(refreshButton(tw).clickable);
  tw.run(1);
  const bool fresh = tw.drewText("REFRESH AND REFILL IN 02:59:59") || tw.drewText("REFRESH AND REFILL IN 03:00:00");
  EXPECT_TRUE(fresh);
  tw.run(12);
  EXPECT_NE(shownOffers(tw)[4], 0);
  EXPECT_TRUE(speedUp(tw).clickable);
  EXPECT_EQ(speedUp(tw).label, SpeedUpTransfer::kPendingLabel);
}

struct StoredCase {
  const char* what;
  std::string line;       // save_file1.txt ("" for none); "now+N" is N seconds from the clock's start
  bool locked;
  bool listShown;
  std::string countdown;  // drawn while locked
  std::string lineAfter;  // what the file holds once the market is open ("-" for no file)
};

double start() { return due::fromParts(2027, 1, 1, 12, 0, 0); }
std::string at(double offset) { return std::to_string(static_cast<long long>(start() + offset)); }

class StoredDueTime : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredDueTime, TheMarketOpensByTheStoredDueTime) {
  const StoredCase& c = GetParam();
  std::vector<std::pair<std::string, std::string>> lines;
  if (c.line != "-") lines.push_back({marketfile::kRefreshDue, c.line});
  TestWorld tw(marketWorld({}, {{marketfile::kListed, listedMap({46, 47, 48, 49, 50})}}, lines));
  openScreen(tw, kMarket);
  tw.run(12);
  EXPECT_EQ(!refreshButton(tw).clickable, c.locked) << c.what;
  EXPECT_EQ(shownOffers(tw)[0] == 46, c.listShown) << c.what;
  if (c.locked) {
    EXPECT_TRUE(tw.drewText("REFRESH AND REFILL IN " + c.countdown)) << c.what;
    EXPECT_TRUE(speedUp(tw).clickable) << c.what;
  } else {
    EXPECT_TRUE(tw.drewText("TAP TO REFRESH AND REFILL")) << c.what;
    EXPECT_FALSE(speedUp(tw).clickable) << c.what;
  }
  if (c.lineAfter == "-")
    EXPECT_FALSE(tw.fileExists(marketfile::kRefreshDue)) << c.what;
  else
    EXPECT_EQ(tw.fileText(marketfile::kRefreshDue), c.lineAfter + "\n") << c.what;
}

// The clock starts at 2027-01-01 12:00 and runs 1/60 s a frame; the checks come 13 frames in.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredDueTime,
    ::testing::Values(
        StoredCase{"no file", "-", false, false, "", "-"},
        StoredCase{"an hour to go", at(3600), true, true, "00:59:59", at(3600)},
        StoredCase{"due a second ago", at(-1), false, true, "", at(-1)},
        StoredCase{"a line that is no number", "three hours", false, false, "", "three hours"},
        StoredCase{"the clock set back a day", at(kWait + 86400), true, true, "02:59:59", at(kWait)},
        StoredCase{"exactly a whole wait ahead", at(kWait), true, true, "02:59:59", at(kWait)}));

// A wait that runs out while the market is open: the button hides until the next 60-frame check,
// which makes the refresh available and deletes the file; the list stays on screen.
TEST(MarketRefresh, AWaitThatEndsOnTheOpenScreenMakesTheRefreshAvailableAtTheNextCheck) {
  TestWorld tw(marketWorld({}, {{marketfile::kListed, listedMap({46, 47, 48, 49, 50})}},
                           {{marketfile::kRefreshDue, at(3600)}}));
  openScreen(tw, kMarket);  // the first check comes 60 frames after the market was built
  tw.run(20);
  tw.clock().advance(3600);
  tw.run(1);
  EXPECT_FALSE(refreshButton(tw).clickable);
  EXPECT_FALSE(tw.drewSprite("spr_market_refresh"));
  ASSERT_TRUE(tw.tapOn(kind::refreshtransfermarket));
  EXPECT_EQ(tw.fileText(marketfile::kRefreshDue), at(3600) + "\n");  // the tap was ignored
  tw.run(RefreshTransferMarket::kCheckEvery - 24);
  EXPECT_FALSE(refreshButton(tw).clickable);
  tw.run(1);
  EXPECT_TRUE(refreshButton(tw).clickable);
  EXPECT_FALSE(tw.fileExists(marketfile::kRefreshDue));
  EXPECT_FALSE(speedUp(tw).clickable);
  EXPECT_EQ(shownOffers(tw)[0], 46);
  tw.run(1);
  EXPECT_TRUE(tw.drewText("TAP TO REFRESH AND REFILL"));
}

// Leaving before the wait ends and coming back after it: the old list with the refresh available.
TEST(MarketRefresh, AWaitThatEndsElsewhereLeavesTheOldListOnShow) {
  TestWorld tw(marketWorld());
  openScreen(tw, kMarket);
  ASSERT_TRUE(tw.tapOn(kind::refreshtransfermarket));
  tw.run(15);
  const std::vector<std::int64_t> list = shownOffers(tw);
  openScreen(tw, "Room2_mainmenu");
  tw.clock().advance(kWait);
  openScreen(tw, kMarket);
  tw.run(12);
  EXPECT_TRUE(refreshButton(tw).clickable);
  EXPECT_EQ(shownOffers(tw), list);
  EXPECT_TRUE(tw.fileExists(marketfile::kRefreshDue));
}

// One speed-up always ends a pending wait: the cut is longer than the whole wait.
TEST(MarketRefresh, ASpeedUpEndsThePendingWaitWithinSixtyFrames) {
  struct Case {
    double left;  // seconds of the wait still to go
  };
  for (const Case& c : {Case{kWait}, Case{60}, Case{1}}) {
    TestWorld tw(marketWorld({}, {}, {{marketfile::kRefreshDue, at(c.left)}}));
    openScreen(tw, kMarket);
    ASSERT_FALSE(refreshButton(tw).clickable);
    speedUp(tw).arm(SpeedUpTransfer::kGrantSpeedUp, 1);
    tw.run(2);
    EXPECT_EQ(tw.fileText(marketfile::kRefreshDue), at(c.left - duetime::kSpeedUpCut) + "\n");
    tw.run(RefreshTransferMarket::kCheckEvery);
    EXPECT_TRUE(refreshButton(tw).clickable) << c.left;
    EXPECT_FALSE(tw.fileExists(marketfile::kRefreshDue));
    EXPECT_FALSE(speedUp(tw).clickable);
  }
}

// The speed-up button follows the refresh: greyed while it is available, tappable while a wait is
// pending (set again 30 frames after each check).
TEST(MarketRefresh, TheSpeedUpButtonTakesTheRefreshState) {
  TestWorld tw(marketWorld({}, {}, {{marketfile::kRefreshDue, at(3600)}}));
  openScreen(tw, kMarket);
  EXPECT_TRUE(speedUp(tw).clickable);
  speedUp(tw).disableSpeedUp();  // as a tap on it greys it
  // The first check 60 frames after the market was built (one of them ran in openScreen).
  tw.run(RefreshTransferMarket::kCheckEvery + RefreshTransferMarket::kSpeedUpStateDelay - 2);
  EXPECT_FALSE(speedUp(tw).clickable);
  tw.run(1);
  EXPECT_TRUE(speedUp(tw).clickable);
  EXPECT_EQ(speedUp(tw).tint, colors::white);
  tw.run(1);
  EXPECT_TRUE(tw.drewText(SpeedUpTransfer::kPendingLabel));
}

}  // namespace
}  // namespace tovik::test
