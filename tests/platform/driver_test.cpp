// The game binary's headless driver, run as a player's checks would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

struct DriverRun {
  int code = -1;
  std::string out;
};

DriverRun runDriver(const std::string& script, const std::string& extraArgs = "") {
  auto dir = std::filesystem::temp_directory_path() / ("tovik-driver-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto scriptFile = dir / "script.txt";
  std::ofstream(scriptFile) << script;
  std::string cmd = std::string(TOVIK_BINARY) + " --headless --seed 7 --save-dir '" + (dir / "saves").string() +
                    "' " + extraArgs + " --script - < '" + scriptFile.string() + "' 2>/dev/null";
  DriverRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int status = ::pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::filesystem::remove_all(dir);
  return r;
}

TEST(DriverTest, DumpAfterTenFramesShowsFrameTenAndEveryTopLevelKey) {
  DriverRun r = runDriver("frames 10\ndump\n");
  ASSERT_EQ(r.code, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["frame"], 10);
  EXPECT_EQ(j["screen"], "Room0_loadscreen");
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"components", "frame", "globals", "profile", "screen", "sounds", "texts"}));
  EXPECT_TRUE(j["components"].is_array());
  EXPECT_TRUE(j["texts"].is_array());
  EXPECT_TRUE(j["sounds"].is_array());
}

// Every whole number of a dump (positions, depths, club fields) prints without decimals.
bool anyWholeReal(const nlohmann::json& j, std::string& where, const std::string& path = "") {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it)
      if (anyWholeReal(it.value(), where, path + "." + it.key())) return true;
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i)
      if (anyWholeReal(j[i], where, path + "[" + std::to_string(i) + "]")) return true;
  } else if (j.is_number_float() && j.get<double>() == static_cast<double>(static_cast<long long>(j.get<double>()))) {
    where = path;
    return true;
  }
  return false;
}

TEST(DriverTest, WholeNumbersInADumpHaveNoDecimals) {
  DriverRun r = runDriver("frames 125\ndump\n");  // the consent screen: components and texts off the origin
  ASSERT_EQ(r.code, 0);
  std::string where;
  EXPECT_FALSE(anyWholeReal(nlohmann::json::parse(r.out), where)) << where;
  EXPECT_NE(r.out.find("\"x\":875"), std::string::npos);
  EXPECT_EQ(r.out.find("\"x\":875.0"), std::string::npos);
}

TEST(DriverTest, PointerCommandsEachRunOneFrameAndCommentsAreSkipped) {
  DriverRun r = runDriver("# a comment\n\ntap 10 10\npress 5 5\nmove 6 6\nrelease 6 6\nclock +60\ndump\n",
                    "--clock 2027-01-01T12:00");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(nlohmann::json::parse(r.out)["frame"], 4);
}

TEST(DriverTest, BadLinesStopTheScriptWithCodeTwo) {
  for (const char* script : {"frames\n", "jump 3\n", "tap 1\n", "clock +5\n", "screenshot /tmp/x.png\n",
                             "tap-on nosuchkind\n"}) {
    DriverRun r = runDriver(std::string(script) + "dump\n");
    EXPECT_EQ(r.code, 2) << script;
    EXPECT_EQ(r.out, "") << script;
  }
}

TEST(DriverTest, HelpAndVersionAnswerWithoutAWindow) {
  for (const char* flag : {"--help", "--version"}) {
    std::string cmd = std::string(TOVIK_BINARY) + " " + flag;
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[256] = {};
    std::size_t n = std::fread(buf, 1, sizeof buf - 1, p);
    EXPECT_EQ(WEXITSTATUS(::pclose(p)), 0) << flag;
    EXPECT_GT(n, 0u) << flag;
  }
}

}  // namespace
