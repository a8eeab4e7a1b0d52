// Reminder notifications: scheduled and cancelled by uid, kept in the save folder across a
// restart, and a damaged schedule file never takes the game down.
#include "platform/notifications.h"

#include <gtest/gtest.h>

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
    Notifications n(&storage_);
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
    Notifications n(&storage_);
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

  Notifications again(&storage_);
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

TEST_F(NotificationsTest, ADamagedScheduleFileNeverCrashes) {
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
      {"invalid UTF-8", "{\"\xC3\": {}}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    spit(dir_.path() / "notifications.json", c.bytes);

    Notifications n(&storage_);
    n.load();
    EXPECT_TRUE(n.scheduled().empty());
    // The bytes are kept aside, and scheduling works as usual afterwards.
    EXPECT_EQ(slurp(dir_.path() / "notifications.json.bad-1"), c.bytes);
    n.schedule("05", 43200, 0, "t", "m", "d");
    EXPECT_EQ(reloadedUids(), std::vector<std::string>{"05"});
  }
}

TEST_F(NotificationsTest, ADamagedScheduleFallsBackToThePreviousOne) {
  {
    Notifications n(&storage_);
    n.schedule("02", 10, 0, "t", "m", "d");
    n.schedule("03", 20, 0, "t", "m", "d");  // the file with only "02" is now the backup
  }
  spit(dir_.path() / "notifications.json", "{\"02\": {\"del");
  EXPECT_EQ(reloadedUids(), std::vector<std::string>{"02"});
}

TEST_F(NotificationsTest, WithoutStorageTheScheduleLivesInMemory) {
  Notifications n;
  n.schedule("02", 10, 100, "t", "m", "d");
  n.load();  // nothing to load from; keeps what it has
  EXPECT_EQ(n.scheduled().at("02").due, 110);
  EXPECT_TRUE(listing(dir_.path()).empty());
}

}  // namespace
