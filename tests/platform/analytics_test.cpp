// Analytics: event ids go to a local log in the save folder, one a line; the build text and the
// two keys come from the configuration file and never reach the log.
#include "platform/analytics.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/notifications.h"
#include "storage_test_dir.h"
#include "support/data_dir.h"

using namespace tovik;
using storage_test::ScratchDir;
using storage_test::slurp;
using storage_test::spit;

namespace {

// The ids of the log's lines, without the time stamp in front of each.
std::vector<std::string> loggedIds(const std::filesystem::path& log) {
  std::vector<std::string> ids;
  std::istringstream in(slurp(log));
  for (std::string line; std::getline(in, line);) {
    auto space = line.find(' ');
    EXPECT_NE(space, std::string::npos) << line;
    EXPECT_GT(space, 0u) << line;
    ids.push_back(line.substr(space + 1));
  }
  return ids;
}

class AnalyticsTest : public ::testing::Test {
protected:
  ScratchDir dir_;
};

TEST_F(AnalyticsTest, EventsAreAppendedToTheLogInTheSaveFolder) {
  const auto log = dir_.path() / "save" / "analytics.log";
  {
    FileAnalytics a;
    a.setLogFile(log);
    a.event("onboarding:start");
    a.event("cup:1:won");
    a.event("vote:feature\nsplit");  // a line break in an id must not start a fake event
    EXPECT_EQ(a.sent(), (std::vector<std::string>{"onboarding:start", "cup:1:won", "vote:feature\nsplit"}));
  }
  // A later run adds to the log instead of starting it over.
  FileAnalytics later;
  later.setLogFile(log);
  later.event("bonus:freemoney");
  EXPECT_EQ(loggedIds(log),
            (std::vector<std::string>{"onboarding:start", "cup:1:won", "vote:feature split", "bonus:freemoney"}));
}

TEST_F(AnalyticsTest, ConfigurationComesFromTheAnalyticsSection) {
  struct Case {
    const char* what;
    const char* text;
    AnalyticsConfig expected;
  } cases[] = {
      {"quoted", "[analytics]\nbuild=\"tovik 1.0\"\ngamekey=\"g1\"\nsecretkey=\"s1\"\n", {"tovik 1.0", "g1", "s1"}},
      {"bare keys stay as written", "[analytics]\nbuild=2\ngamekey=0123\nsecretkey=1e5\n", {"2", "0123", "1e5"}},
      {"missing keys stay empty", "[analytics]\ngamekey=\"g\"\n", {"", "g", ""}},
      {"other sections ignored",
       "[links]\ngamekey=\"wrong\"\n[analytics]\nbuild=\"b\"\n[fonts]\nsecretkey=\"wrong\"\n", {"b", "", ""}},
      {"no section", "gamekey=\"g\"\n", {"", "", ""}},
      {"empty file", "", {"", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    spit(dir_.path() / "config.ini", c.text);
    AnalyticsConfig got = FileAnalytics::loadConfig(dir_.path() / "config.ini");
    EXPECT_EQ(got.build, c.expected.build);
    EXPECT_EQ(got.gameKey, c.expected.gameKey);
    EXPECT_EQ(got.secretKey, c.expected.secretKey);
  }
  AnalyticsConfig none = FileAnalytics::loadConfig(dir_.path() / "missing.ini");
  EXPECT_TRUE(none.build.empty() && none.gameKey.empty() && none.secretKey.empty());
}

TEST_F(AnalyticsTest, BuildAndKeysNeverReachTheLog) {
  spit(dir_.path() / "config.ini",
       "[analytics]\nbuild=\"build-QX81\"\ngamekey=\"gamekey-ZP44\"\nsecretkey=\"secret-WM07\"\n");
  FileAnalytics a;
  EXPECT_FALSE(a.initialised());
  a.configure(FileAnalytics::loadConfig(dir_.path() / "config.ini"));
  EXPECT_TRUE(a.initialised());
  a.setLogFile(dir_.path() / "analytics.log");
  for (const char* id : {"onboarding:start", "career:level:2", "elite:season:1"}) a.event(id);

  const std::string log = slurp(dir_.path() / "analytics.log");
  EXPECT_EQ(loggedIds(dir_.path() / "analytics.log").size(), 3u);
  for (const char* secret : {"QX81", "ZP44", "WM07"}) EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// A backend's own analytics and reminders (a phone's) take the place of the files, and the game
// reaches whichever the host has through its services.
TEST_F(AnalyticsTest, ABackendsAnalyticsAndRemindersReplaceTheFileOnes) {
  struct Recorder : Analytics, Notifications {
    std::vector<std::string> calls;
    void event(const std::string& id) override { calls.push_back("event " + id); }
    void schedule(const std::string& uid, double, double, const std::string&, const std::string&,
                  const std::string&) override {
      calls.push_back("schedule " + uid);
    }
    void cancel(const std::string& uid) override { calls.push_back("cancel " + uid); }
  } backend;

  HostOptions opt;
  opt.saveDir = dir_.path() / "own";
  opt.dataDir = tovik::test::dataDir();
  opt.analytics = &backend;
  opt.notifications = &backend;
  {
    Host host(opt);
    EXPECT_EQ(host.fileAnalytics(), nullptr);
    Services& svc = host.world().svc();
    svc.analytics->event("cup:1:won");
    svc.notifications->schedule("02", 10, 0, "t", "m", "d");
    svc.notifications->cancel("02");
  }
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"event cup:1:won", "schedule 02", "cancel 02"}));
  EXPECT_FALSE(std::filesystem::exists(opt.saveDir / "analytics.log"));
  EXPECT_FALSE(std::filesystem::exists(opt.saveDir / "notifications.json"));

  // Without them the host makes the file-backed ones.
  opt.saveDir = dir_.path() / "files";
  opt.analytics = nullptr;
  opt.notifications = nullptr;
  Host host(opt);
  ASSERT_NE(host.fileAnalytics(), nullptr);
  Services& svc = host.world().svc();
  EXPECT_EQ(svc.analytics, host.fileAnalytics());
  svc.analytics->event("cup:1:won");
  svc.notifications->schedule("02", 10, 0, "t", "m", "d");
  EXPECT_EQ(loggedIds(opt.saveDir / "analytics.log"), std::vector<std::string>{"cup:1:won"});
  EXPECT_TRUE(std::filesystem::exists(opt.saveDir / "notifications.json"));
}

}  // namespace
