// Reminder notifications: scheduled and cancelled by uid, kept in the save folder across a
// restart, and a damaged schedule file never takes the game down.
#include "platform/notifications.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "platform/storage.h"
#include "storage_test_dir.h"

using namespace tovik;
using namespace std::string_literals;
using storage_test::listing;
using storage_test::ScratchDir;
using storage_test::slurp;
using storage_test::spit;

namespace {

class NotificationsTest : public ::testing::Test {
protected:
  NotificationsTest() : storage_(dir_.path(), dir_.path() / "data") {}
  // What a new run of the game finds.
  std::vector<std::string> reloadedUids() {
    FileNotifications n(&storage_);
    n.load();
    std::vector<std::string> uids;
    for (const auto& [uid, item] : n.scheduled()) uids.push_back(uid);
    return uids;
  }

  ScratchDir dir_;
  Storage storage_;
};

TEST_F(NotificationsTest, ScheduleAndCancelByUidSurviveARestart) {
  const std::string title = "Tovik \"FC\" \xC3\xA9\xC3\x9F";
  {
    FileNotifications n(&storage_);
    n.schedule("02", 86400, 1000, title, "Your team misses you!\nCome back", "d2");
    n.schedule("03", 259200, 1000, "t3", "m3", "");
    n.schedule("04", 604800, 1000, "t4", "m4", "d4");
    n.cancel("03");
    n.cancel("never-scheduled");
    // Rescheduling a uid replaces it rather than adding a second one.
    n.cancel("02");
    n.schedule("02", 3600, 5000, title, "again", "d2b");
    EXPECT_EQ(n.scheduled().size(), 2u);
  }

  FileNotifications again(&storage_);
  again.load();
  ASSERT_EQ(again.scheduled().size(), 2u);
  const auto& two = again.scheduled().at("02");
  EXPECT_EQ(two.delaySeconds, 3600);
  EXPECT_EQ(two.due, 8600);
  EXPECT_EQ(two.title, title);
  EXPECT_EQ(two.message, "again");
  EXPECT_EQ(two.data, "d2b");
  EXPECT_EQ(again.scheduled().at("04").due, 605800);
  EXPECT_EQ(again.scheduled().count("03"), 0u);

  // Cancelling the last one leaves an empty schedule, not a stale file.
  again.cancel("02");
  again.cancel("04");
  EXPECT_TRUE(reloadedUids().empty());
}

// A schedule file of `entries` uids whose titles are `titleBytes` long.
std::string scheduleText(std::size_t entries, std::size_t titleBytes = 1) {
  std::string text = "{";
  for (std::size_t i = 0; i < entries; ++i) {
    if (i > 0) text += ",";
    text += "\"" + std::to_string(i) + "\": {\"delay\": 1, \"due\": 2, \"title\": \"" + std::string(titleBytes, 't') +
            "\", \"message\": \"m\", \"data\": \"\"}";
  }
  return text + "}";
}

TEST_F(NotificationsTest, ADamagedScheduleFileNeverCrashes) {
  const std::size_t maxBytes = FileNotifications::kMaxFileBytes, maxEntries = FileNotifications::kMaxEntries;
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut short", "{\"02\": {\"delay\": 86400, \"due\": 8"},
      {"not json", "\0\xFF garbage\n"s},
      {"a list", "[1, 2, 3]"},
      {"entry not an object", "{\"02\": 5}"},
      {"field of the wrong type", "{\"02\": {\"delay\": \"x\", \"due\": 1, \"title\": \"\", \"message\": \"\", \"data\": \"\"}}"},
      {"field missing", "{\"02\": {\"delay\": 1, \"due\": 1, \"title\": \"\", \"message\": \"\"}}"},
      {"deeply nested", std::string(100000, '[') + std::string(100000, ']')},
      {"nested deeper than an entry's fields",
       "{\"02\": {\"delay\": 1, \"due\": 1, \"title\": \"\", \"message\": \"\", \"data\": \"\", \"x\": []}}"},
      {"more entries than a schedule holds", scheduleText(maxEntries + 1)},
      // Refused on its size alone, before any of it is parsed.
      {"larger than a schedule may be", scheduleText(1, maxBytes)},
      {"invalid UTF-8", "{\"\xC3\": {}}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    spit(dir_.path() / "notifications.json", c.bytes);

    FileNotifications n(&storage_);
    n.load();
    EXPECT_TRUE(n.scheduled().empty());
    // The bytes are kept aside, and scheduling works as usual afterwards.
    EXPECT_EQ(slurp(dir_.path() / "notifications.json.bad-1"), c.bytes);
    n.schedule("05", 43200, 0, "t", "m", "d");
    EXPECT_EQ(reloadedUids(), std::vector<std::string>{"05"});
  }
}

// Peak memory of this process so far, in MiB.
long peakMiB() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;
}

TEST_F(NotificationsTest, AHugeNestedFileCostsNoMemoryToRefuse) {
  // Parsed whole, 20 MB of nested lists take hundreds of MB as a document.
  const std::string bytes = std::string(10 << 20, '[') + std::string(10 << 20, ']');
  const long before = peakMiB();
  EXPECT_FALSE(FileNotifications::parseSchedule(bytes));
  // Within the limit, nesting is refused as it is read, long before a document is built.
  const std::size_t half = FileNotifications::kMaxFileBytes / 2;
  EXPECT_FALSE(FileNotifications::parseSchedule(std::string(half, '[') + std::string(half, ']')));
  EXPECT_LT(peakMiB() - before, 10);
}

TEST_F(NotificationsTest, AScheduleAtTheLimitsLoadsWhole) {
  const std::size_t entries = FileNotifications::kMaxEntries;
  std::string text = scheduleText(entries);
  // Pad the titles so that the file is as large as it may be.
  const std::size_t pad = (FileNotifications::kMaxFileBytes - text.size()) / entries;
  text = scheduleText(entries, 1 + pad);
  ASSERT_LE(text.size(), FileNotifications::kMaxFileBytes);
  ASSERT_GT(text.size(), FileNotifications::kMaxFileBytes - entries);
  spit(dir_.path() / "notifications.json", text);
  EXPECT_EQ(reloadedUids().size(), entries);
}

TEST_F(NotificationsTest, ADamagedScheduleFallsBackToThePreviousOne) {
  {
    FileNotifications n(&storage_);
    n.schedule("02", 10, 0, "t", "m", "d");
    n.schedule("03", 20, 0, "t", "m", "d");  // the file with only "02" is now the backup
  }
  spit(dir_.path() / "notifications.json", "{\"02\": {\"del");
  EXPECT_EQ(reloadedUids(), std::vector<std::string>{"02"});
}

TEST_F(NotificationsTest, WithoutStorageTheScheduleLivesInMemory) {
  FileNotifications n;
  n.schedule("02", 10, 100, "t", "m", "d");
  n.load();  // nothing to load from; keeps what it has
  EXPECT_EQ(n.scheduled().at("02").due, 110);
  EXPECT_TRUE(listing(dir_.path()).empty());
}

}  // namespace
