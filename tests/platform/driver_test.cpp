// The game binary's headless driver, run as a player's checks would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/storage.h"

namespace {

struct DriverRun {
  int code = -1;
  std::string out, err;
  std::string settings;  // the save folder's tempdat.ini as the run left it
};

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The binary with the flags given and a script on standard input. `flags` replaces the usual
// "--seed 7" when it is set.
DriverRun runDriver(const std::string& script, const std::string& extraArgs = "",
                    const char* flags = "--seed 7") {
  auto dir = std::filesystem::temp_directory_path() / ("tovik-driver-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto scriptFile = dir / "script.txt";
  auto errFile = dir / "err.txt";
  std::ofstream(scriptFile) << script;
  std::string cmd = std::string(TOVIK_BINARY) + " --headless " + flags + " --save-dir '" + (dir / "saves").string() +
                    "' " + extraArgs + " --script - < '" + scriptFile.string() + "' 2>'" + errFile.string() + "'";
  DriverRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int status = ::pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = slurp(errFile);
  r.settings = slurp(dir / "saves" / "tempdat.ini");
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

// Every number of a line is read whole and checked: a line the driver cannot read exactly stops
// the script with code 2 and says which line it was; nothing of it is half-run.
TEST(DriverTest, LinesAreReadStrictly) {
  struct Case {
    const char* line;
    int frames;  // the frame count of the dump after it; -1: the line is refused
    const char* args = "--clock 2027-01-01T12:00";
  };
  const Case cases[] = {
      {"frames 0", 0},
      {"frames 3", 3},
      {"frames 007", 7},
      {"frames", -1},
      {"frames 1e9", -1},
      {"frames 5x", -1},
      {"frames -1", -1},
      {"frames +5", -1},
      {"frames 5 6", -1},
      {"frames 99999999999999999999", -1},
      {"tap 10.5 -3", 1},
      {"tap 1e2 5", 1},
      {"move 6 6", 1},
      {"tap 1", -1},
      {"tap 1 2x", -1},
      {"tap 1 2 3", -1},
      {"tap nan 1", -1},
      {"press inf 1", -1},
      {"release 1e999 1", -1},
      {"tap-on gameloader", 1},
      {"tap-on gameloader 0", 1},
      {"tap-on nosuchkind", -1},
      {"tap-on gameloader 1", -1},
      {"tap-on gameloader -1", -1},
      {"tap-on gameloader 1x", -1},
      {"tap-on gameloader 0 0", -1},
      {"tap-on gameloader 99999999999999999999", -1},
      {"clock +60", 0},
      {"clock +0.5", 0},
      {"clock +5", -1, ""},  // no fake clock
      {"clock +5x", -1},
      {"clock +-5", -1},
      {"clock +", -1},
      {"clock 5", -1},
      {"clock +1e999", -1},
      {"key enter", 0},
      {"key", -1},
      {"key enter now", -1},
      {"offline", 0},
      {"online now", -1},
      {"dump now", -1},
      {"jump 3", -1},
      {"screenshot /tmp/x.png", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    DriverRun r = runDriver(std::string(c.line) + "\ndump\n", c.args);
    if (c.frames < 0) {
      EXPECT_EQ(r.code, 2);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err.rfind("script line 1: ", 0), 0u) << r.err;
      EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
    } else {
      ASSERT_EQ(r.code, 0) << r.err;
      EXPECT_EQ(nlohmann::json::parse(r.out)["frame"], c.frames);
    }
  }
}

TEST(DriverTest, FlagValuesAreReadStrictly) {
  struct Case {
    const char* flags;
    bool ok;
  };
  const Case cases[] = {
      {"--seed 7", true},
      {"--seed 0", true},
      {"--seed 18446744073709551615", true},
      {"--seed 18446744073709551616", false},
      {"--seed -1", false},
      {"--seed 5x", false},
      {"--seed 1e3", false},
      {"--seed ''", false},
      {"--seed ' 5'", false},
      {"--seed +5", false},
      {"--clock 0", true},
      {"--clock 2027-01-01T12:00:59", true},
      {"--clock 1e9", false},
      {"--clock 12.5", false},
      {"--clock 99999999999999999999", false},
      {"--clock 99999999999999999999-01-01", false},
      {"--clock 2027-02-29", false},
      {"--window 1334x750", true},
      {"--window 64x16384", true},
      {"--window 63x750", false},
      {"--window 1334x16385", false},
      {"--window 1334x750x", false},
      {"--window '1334 x750'", false},
      {"--window +1334x750", false},
      {"--window 1334x", false},
      {"--window x750", false},
      {"--window 99999999999x750", false},
      {"--renderer auto", true},
      {"--renderer gpu", true},
      {"--renderer software", true},
      {"--renderer Software", false},
      {"--renderer soft", false},
      {"--renderer ''", false},
      {"--renderer", false},
      {"--cache-dir ''", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    DriverRun r = runDriver("", "", c.flags);
    EXPECT_EQ(r.code, c.ok ? 0 : 2) << r.err;
    const std::string flag = std::string(c.flags).substr(0, std::string(c.flags).find(' '));
    if (!c.ok) {
      EXPECT_EQ(r.err.rfind("tovik: " + flag + " needs", 0), 0u) << r.err;
    }
  }
}

// The clock flag's value: a date of the calendar or whole seconds, nothing near either.
TEST(DriverTest, ClockFlagTakesADateOrWholeSeconds) {
  using tovik::due::fromParts;
  struct Case {
    const char* text;
    std::optional<double> value;  // none: refused
  };
  const Case cases[] = {
      {"0", 0},
      {"1200000000", 1200000000},
      {"2027-01-01", fromParts(2027, 1, 1)},
      {"2027-01-01T12:00", fromParts(2027, 1, 1, 12, 0, 0)},
      {"2027-12-31T23:59:59", fromParts(2027, 12, 31, 23, 59, 59)},
      {"2028-02-29", fromParts(2028, 2, 29)},  // a leap year
      {"2000-02-29", fromParts(2000, 2, 29)},
      {"1980-01-01", 0},
      {"9999-12-31T23:59:59", fromParts(9999, 12, 31, 23, 59, 59)},
      {"2100-02-29", std::nullopt},  // a century that is no leap year
      {"2027-02-29", std::nullopt},
      {"2027-04-31", std::nullopt},
      {"2027-00-10", std::nullopt},
      {"2027-13-01", std::nullopt},
      {"2027-01-00", std::nullopt},
      {"1979-12-31", std::nullopt},
      {"2027-1-1", std::nullopt},
      {"2027-01-01T24:00", std::nullopt},
      {"2027-01-01T12:60", std::nullopt},
      {"2027-01-01T12:00:60", std::nullopt},
      {"2027-01-01T12", std::nullopt},
      {"2027-01-01 12:00", std::nullopt},
      {"2027-01-01T12:00:00Z", std::nullopt},
      {"2027-01-01T+1:00", std::nullopt},
      {"+027-01-01", std::nullopt},
      {"99999999999999999999-01-01", std::nullopt},
      {"2027-99999999999999999999-01", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"-5", std::nullopt},
      {"1e9", std::nullopt},
      {"12.5", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double got = -1;
    ASSERT_EQ(tovik::due::parseClockArg(c.text, got), c.value.has_value());
    if (c.value) {
      EXPECT_EQ(got, *c.value);
    }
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

// A new manager walks the career ladder up to the door of the first match with the driver alone:
// home, the cups button, the first cup's tile, its room, the entry, the first stage, and the match
// preparation holds the match setup and the opponent of that stage.
// A new career from the consent screen through home and the first cup to its first match.
constexpr const char* kToTheFirstMatch =
    "frames 130\ntap-on gdprscreen_1\nframes 560\ntap-on tutorialblue\nframes 60\ntap-on logo\nframes 150\n"
    "tap-on tournamentbutton\nframes 60\ntap-on tournament1\nframes 30\ntap-on tournamentmanager\nframes 60\n"
    "tap-on match1\nframes 30\n";

TEST(DriverTest, FromAFreshSaveTheLadderLeadsToTheFirstMatch) {
  DriverRun r = runDriver(std::string(kToTheFirstMatch) + "dump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["screen"], "Room4_team_matchprep");
  EXPECT_EQ(j["globals"]["friendly"], 0);
  EXPECT_EQ(j["globals"]["final"], 0);
  EXPECT_EQ(j["globals"]["matchreward"], 6500000);
  EXPECT_EQ(j["globals"]["backroom"], "Room3_cup");
  EXPECT_EQ(j["profile"]["cuplevel"], 1);
  EXPECT_EQ(j["profile"]["cupstage"], 1);
  const nlohmann::json* opponent = nullptr;
  for (const auto& c : j["components"])
    if (c["kind"] == "opponent") opponent = &c;
  ASSERT_NE(opponent, nullptr);
  EXPECT_EQ((*opponent)["fields"]["lineupavg"], 7);
  EXPECT_EQ((*opponent)["fields"]["morale"], 90);
  EXPECT_EQ((*opponent)["fields"]["fitness"], 90);
  EXPECT_NE((*opponent)["fields"]["managername"], "none");
}

namespace {

// The line "key=value" of a settings text, or "" when it has none.
std::string settingValue(const std::string& ini, const std::string& key) {
  std::size_t at = 0;
  while (at < ini.size()) {
    std::size_t end = ini.find('\n', at);
    if (end == std::string::npos) end = ini.size();
    const std::string line = ini.substr(at, end - at);
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    at = end + 1;
  }
  return "";
}

// The dumps of a run's output, one JSON object a line.
std::vector<nlohmann::json> dumpsIn(const std::string& out) {
  std::vector<nlohmann::json> dumps;
  for (std::size_t at = 0, end; at < out.size(); at = end + 1) {
    end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    if (end > at) dumps.push_back(nlohmann::json::parse(out.substr(at, end - at)));
  }
  return dumps;
}

const nlohmann::json* componentOf(const nlohmann::json& dump, const std::string& kind) {
  for (const auto& c : dump["components"])
    if (c["kind"] == kind) return &c;
  return nullptr;
}

}  // namespace

TEST(DriverTest, FromTheFirstMatchPlayLeadsThroughTheSearchToTheFirstHalf) {
  // With this seed the search lasts 180 frames.
  DriverRun r = runDriver(std::string(kToTheFirstMatch) +
                          "tap-on runsim\ndump\nframes 180\ndump\nframes 180\ndump\nframes 15\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<nlohmann::json> dumps;
  std::size_t at = 0;
  while (at < r.out.size()) {
    std::size_t end = r.out.find('\n', at);
    if (end == std::string::npos) end = r.out.size();
    if (end > at) dumps.push_back(nlohmann::json::parse(r.out.substr(at, end - at)));
    at = end + 1;
  }
  ASSERT_EQ(dumps.size(), 4u);
  for (const auto& d : dumps) EXPECT_EQ(d["screen"], "Room4_team_matchprep");

  // The search: everything but the sound control and the controller stands still.
  const nlohmann::json* search = componentOf(dumps[0], "runsim");
  ASSERT_NE(search, nullptr);
  EXPECT_EQ((*search)["fields"]["staat"], 1);
  ASSERT_EQ((*search)["fields"]["keuze"], 180);
  EXPECT_EQ((*componentOf(dumps[0], "playerdata"))["active"], false);
  EXPECT_EQ((*componentOf(dumps[0], "soundcontrol"))["active"], true);
  EXPECT_EQ(componentOf(dumps[0], "homebutton"), nullptr);

  // The reveal, then the kick-off 180 frames later.
  EXPECT_EQ((*componentOf(dumps[1], "runsim"))["fields"]["staat"], 2);
  EXPECT_EQ((*componentOf(dumps[1], "runsim"))["fields"]["teller"], 0);
  EXPECT_NE(componentOf(dumps[1], "explosion"), nullptr);
  EXPECT_EQ((*componentOf(dumps[2], "runsim"))["fields"]["time"], 60);
  EXPECT_NE(componentOf(dumps[2], "transition2"), nullptr);
  EXPECT_EQ(componentOf(dumps[2], "menu"), nullptr);
  EXPECT_EQ((*componentOf(dumps[2], "playerdata"))["active"], true);

  // 10 frames after the first half's simulation: its board is there and the controller waits
  // for the second half.
  const nlohmann::json* controller = componentOf(dumps[3], "runsim");
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ((*controller)["fields"]["halves"], 1);
  EXPECT_EQ((*controller)["fields"]["staat"], 0);
  const nlohmann::json* board = componentOf(dumps[3], "scoreboard");
  ASSERT_NE(board, nullptr);
  // The board holds the half's score (the controller's goals) and its timeline.
  const auto& f = (*board)["fields"];
  EXPECT_EQ(f["halves"], 1);
  EXPECT_EQ(f["team1goals"], (*controller)["fields"]["team1goals"]);
  EXPECT_EQ(f["team2goals"], (*controller)["fields"]["team2goals"]);
  ASSERT_TRUE(f["goaltime_array_team1"].is_array());
  ASSERT_TRUE(f["goaltime_array_team2"].is_array());
  EXPECT_FALSE(f["goaltime_array_team1"].empty());  // at least one missed chance a side
  EXPECT_FALSE(f["goaltime_array_team2"].empty());
  EXPECT_EQ(dumps[3]["globals"]["score"], std::to_string(f["team1goals"].get<int>()) + " - " +
                                              std::to_string(f["team2goals"].get<int>()));
  // The half simulation marks a cup match as being played.
  EXPECT_EQ(settingValue(r.settings, "playing"), "2");
}

// The binary run twice on one save folder: each run's dumps, one JSON object a line.
struct SavedRun {
  int code = -1;
  std::vector<nlohmann::json> dumps;
  std::string err;
};

SavedRun runOnSaves(const std::filesystem::path& saves, const std::string& script, const std::string& flags) {
  auto scriptFile = saves.parent_path() / "script.txt";
  auto errFile = saves.parent_path() / "err.txt";
  std::ofstream(scriptFile) << script;
  std::string cmd = std::string(TOVIK_BINARY) + " --headless " + flags + " --save-dir '" + saves.string() +
                    "' --script - < '" + scriptFile.string() + "' 2>'" + errFile.string() + "'";
  SavedRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int status = ::pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = slurp(errFile);
  std::size_t at = 0;
  while (at < out.size()) {
    std::size_t end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    if (end > at) r.dumps.push_back(nlohmann::json::parse(out.substr(at, end - at)));
    at = end + 1;
  }
  return r;
}

bool drew(const nlohmann::json& dump, const std::string& prefix) {
  for (const auto& t : dump["texts"])
    if (t["text"].get<std::string>().rfind(prefix, 0) == 0) return true;
  return false;
}

// A whole first-cup match from a fresh save, watched: both halves played back minute by minute
// with their commentary and sounds, the half-time board, the second half, the full-time board and
// the way back to the cup's room with every component running again.
TEST(DriverTest, FromAFreshSaveAWholeMatchIsWatchedAndLeftForTheCupRoom) {
  std::string script = std::string(kToTheFirstMatch) + "tap-on runsim\nuntil scoreboard 2000\nframes 1\ndump\n";
  for (int k = 0; k < 20; ++k) script += "frames 97\ndump\n";
  script += "until scoreboard matchexperience false 20000\nframes 1\ndump\ntap-on scoreboard\nframes 10\n"
            "tap-on runsim\nuntil scoreboard halves 0 2000\n";
  for (int k = 0; k < 20; ++k) script += "frames 97\ndump\n";
  script += "until scoreboard matchexperience false 20000\nframes 1\ndump\ntap-on scoreboard\nframes 5\ndump\n";
  DriverRun r = runDriver(script);
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<nlohmann::json> dumps = dumpsIn(r.out);
  ASSERT_EQ(dumps.size(), 44u);
  // The first half opens with its kick-off line in the box.
  const nlohmann::json* box = componentOf(dumps[0], "metext");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE((*box)["fields"]["text"].get<std::string>().empty());
  // Along both halves: commentary lines typed out, sounds playing, the clock running.
  std::set<std::string> lines, sounds;
  int lastMinute = -1;
  bool clockRan = true;
  for (std::size_t k = 0; k < 42; ++k) {
    if (const nlohmann::json* b = componentOf(dumps[k], "metext")) lines.insert((*b)["fields"]["text"]);
    for (const auto& s : dumps[k]["sounds"]) sounds.insert(s.get<std::string>());
    if (k == 21) continue;  // the half-time board
    if (const nlohmann::json* board = componentOf(dumps[k], "scoreboard")) {
      const int minute = (*board)["fields"]["minuut"];
      if (minute < lastMinute && k != 22) clockRan = false;
      lastMinute = minute;
    }
  }
  EXPECT_GE(lines.size(), 6u) << "kick-off lines and the lines of the events";
  EXPECT_TRUE(sounds.count("Soundcrowdmur")) << "the crowd under the match";
  EXPECT_TRUE(sounds.count("Soundgoal") + sounds.count("SoundOOH") + sounds.count("SoundBOO") > 0)
      << "the commentary's outcome sounds";
  EXPECT_TRUE(clockRan);
  // The half-time board, then the second half's board once its playback is over.
  const nlohmann::json* half = componentOf(dumps[21], "scoreboard");
  ASSERT_NE(half, nullptr);
  EXPECT_EQ((*half)["fields"]["halves"], 1);
  EXPECT_TRUE(drew(dumps[21], "Tap here to"));
  const nlohmann::json* full = componentOf(dumps[42], "scoreboard");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ((*full)["fields"]["halves"], 0);
  EXPECT_EQ((*full)["fields"]["minuut"], 92) << "the second half ends at 91";
  EXPECT_NE(componentOf(dumps[42], "switchdata"), nullptr);
  // Decided or not, the closing tap leads back (this seed's match is not level).
  ASSERT_NE((*full)["fields"]["team1goals"], (*full)["fields"]["team2goals"]);
  const nlohmann::json& after = dumps[43];
  EXPECT_EQ(after["screen"], "Room3_cup");
  EXPECT_EQ(componentOf(after, "scoreboard"), nullptr);
  EXPECT_NE(componentOf(after, "menu"), nullptr);
  for (const auto& c : after["components"]) EXPECT_TRUE(c["active"].get<bool>()) << c["kind"];
}

std::vector<long long> offered(const nlohmann::json& dump) {
  std::vector<long long> out;
  for (int k = 1; k <= 5; ++k) {
    const nlohmann::json* c = componentOf(dump, "transferplayer" + std::to_string(k));
    out.push_back(c ? (*c)["fields"]["number"].get<long long>() : -1);
  }
  return out;
}

// A new career buys on the market (funds raised by the developer button), and the purchase is in
// both save files; a second run on the same saves finds the squad, the owned player and the
// pending refresh, and three hours later a new list.
TEST(DriverTest, FromAFreshSaveAMarketPurchaseLastsAndTheMarketRefreshesThreeHoursLater) {
  auto dir = std::filesystem::temp_directory_path() / ("tovik-driver-market-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const auto saves = dir / "saves";
  std::filesystem::create_directories(saves);
  const std::string flags = "--seed 7 --dev --clock 2027-01-01T12:00";
  SavedRun first = runOnSaves(
      saves,
      "frames 130\ntap-on gdprscreen_1\nframes 560\ntap-on tutorialblue\nframes 60\ntap-on logo\nframes 150\n"
      "tap-on transferbutton\nframes 60\ntap-on transferfundsplus\nframes 20\n"
      "tap-on refreshtransfermarket\nframes 20\ndump\n"
      "tap-on transferplayer1\nframes 3\ntap-on buyplayer\nframes 5\ndump\n",
      flags);
  ASSERT_EQ(first.code, 0) << first.err;
  ASSERT_EQ(first.dumps.size(), 2u);
  const nlohmann::json& market = first.dumps[0];
  EXPECT_EQ(market["screen"], "Room5_transfermarket");
  EXPECT_TRUE(drew(market, "REFRESH AND REFILL IN 02:59:"));
  const std::vector<long long> list = offered(market);
  ASSERT_GT(list[0], 0);
  const long long bought = list[0];
  const long long price = (*componentOf(market, "transferplayer1"))["fields"]["value"].get<long long>();
  const long long fundsBefore = market["profile"]["funds"].get<long long>();
  EXPECT_EQ(fundsBefore, 110000000);

  const nlohmann::json& squad = first.dumps[1];
  EXPECT_EQ(squad["screen"], "Room4_team");
  EXPECT_EQ(squad["profile"]["funds"].get<long long>(), fundsBefore - price);
  EXPECT_EQ(squad["profile"]["p16number"], bought);
  tovik::Storage storage(saves, static_cast<const tovik::DataFiles*>(nullptr));
  auto club = storage.loadMap("baseplayers.dat");
  auto owned = storage.loadMap("transferdata.dat");
  ASSERT_TRUE(club && owned);
  EXPECT_EQ((*club)["p16"].integer(), bought);
  EXPECT_EQ((*club)["funds"].integer(), fundsBefore - price);
  EXPECT_EQ(owned->count(std::to_string(bought)), 1u);

  SavedRun second = runOnSaves(saves,
                               "frames 130\ntap-on logo\nframes 150\ndump\n"
                               "tap-on transferbutton\nframes 60\ndump\n"
                               "clock +10800\nframes 70\ntap-on refreshtransfermarket\nframes 20\ndump\n",
                               flags);
  ASSERT_EQ(second.code, 0) << second.err;
  ASSERT_EQ(second.dumps.size(), 3u);
  EXPECT_EQ(second.dumps[0]["profile"]["p16number"], bought);
  EXPECT_EQ(second.dumps[0]["profile"]["funds"].get<long long>(), fundsBefore - price);
  const nlohmann::json& again = second.dumps[1];
  EXPECT_EQ(again["screen"], "Room5_transfermarket");
  EXPECT_TRUE(drew(again, "REFRESH AND REFILL IN 02:5"));
  std::vector<long long> shown = offered(again);
  EXPECT_EQ(shown[0], 0);  // the bought player's slot stays empty until the next refill
  EXPECT_EQ(std::vector<long long>(shown.begin() + 1, shown.end()), std::vector<long long>(list.begin() + 1, list.end()));
  const nlohmann::json& refreshed = second.dumps[2];
  EXPECT_TRUE(drew(refreshed, "REFRESH AND REFILL IN 02:59:"));
  const std::vector<long long> newList = offered(refreshed);
  EXPECT_NE(newList, list);
  for (long long n : newList) {
    EXPECT_NE(n, bought);
    EXPECT_GT(n, 0);
  }
  std::filesystem::remove_all(dir);
}

const nlohmann::json* fieldsOf(const nlohmann::json& dump, const std::string& kind) {
  const nlohmann::json* c = componentOf(dump, kind);
  return c ? &(*c)["fields"] : nullptr;
}

constexpr const char* kToHome =
    "frames 130\ntap-on gdprscreen_1\nframes 560\ntap-on tutorialblue\nframes 60\ntap-on logo\nframes 150\n";

// A new manager does the first tasks: the name, a sale, a formation, a team talk and a cup match,
// cashes the 50,000,000 in, and the home panel shows the career statistics.
TEST(DriverTest, FromAFreshSaveTheFirstTasksCashInFiftyMillionAndTheHomePanelShowsTheStatistics) {
  auto dir = std::filesystem::temp_directory_path() / ("tovik-driver-home-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const auto saves = dir / "saves";
  std::filesystem::create_directories(saves);
  const std::string script =
      std::string(kToHome) + "dump\n" +
      "tap-on managerbutton\nframes 5\ntext Kora\nkey enter\nframes 30\n"
      "tap-on teambutton\nframes 90\ntap-on playercard14\nframes 5\ntap-on sellplayer\nframes 30\n"
      "tap-on formationbutton541\nframes 30\ntap-on homebutton\nframes 60\n"
      "tap-on gototournament\nframes 60\ntap-on tournament1\nframes 60\ntap-on tournamentmanager\nframes 60\n"
      "tap-on match1\nframes 60\ntap-on coach\nuntil teamtalk 120\nframes 40\ntap-on teamtalk\n"
      "until-gone teamtalk 600\nframes 10\n"
      "tap-on runsim\nuntil scoreboard 3000\nframes 300\ntap-on scoreboard\nframes 30\n"
      "tap-on scoreboard\nframes 30\ntap-on runsim\nuntil scoreboard halves 0 3000\nframes 300\n"
      "tap-on scoreboard\nframes 30\ntap-on scoreboard\nframes 60\nuntil-gone scoreboard 3000\n"
      "tap-on homebutton\nframes 60\ndump\ntap-on claimtutorial\nframes 30\ndump\n";
  SavedRun run = runOnSaves(saves, script, "--seed 7");
  ASSERT_EQ(run.code, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  const nlohmann::json* fresh = fieldsOf(run.dumps[0], "homeUI");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ((*fresh)["donecount"], 0);
  EXPECT_EQ((*fresh)["status1"], "TO DO");
  const nlohmann::json& before = run.dumps[1];
  EXPECT_EQ(before["screen"], "Room2_mainmenu");
  EXPECT_EQ((*fieldsOf(before, "homeUI"))["donecount"], 5);
  EXPECT_EQ((*fieldsOf(before, "claimtutorial"))["claimable"], true);
  const long long funds = before["profile"]["funds"];
  const nlohmann::json& after = run.dumps[2];
  EXPECT_EQ(after["profile"]["funds"], funds + 50000000);
  EXPECT_EQ((*fieldsOf(after, "homeUI"))["claimed"], true);
  EXPECT_EQ(componentOf(after, "claimtutorial"), nullptr);
  EXPECT_TRUE(drew(after, "CAREER STATISTICS"));
  EXPECT_TRUE(drew(after, "MATCHES PLAYED"));
  std::filesystem::remove_all(dir);
}

// The notice panel shows a tip and leads to the help room; the help room's way home leads back.
TEST(DriverTest, TheNoticePanelLeadsToTheHelpRoom) {
  DriverRun r = runDriver(std::string(kToHome) + "dump\ntap-on noticepanel\nframes 30\ndump\n" +
                          "tap-on tutorialhome\nframes 30\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<nlohmann::json> dumps = dumpsIn(r.out);
  ASSERT_EQ(dumps.size(), 3u);
  const nlohmann::json* notice = fieldsOf(dumps[0], "noticepanel");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ((*notice)["claimable"], false);
  EXPECT_TRUE(drew(dumps[0], "TOVIKS WISDOM"));
  EXPECT_EQ(dumps[1]["screen"], "Room2_tutorial2");
  EXPECT_EQ(dumps[2]["screen"], "Room2_mainmenu");
}

// Free money in the shop adds 25,000,000 and shows the countdown to the next bonus; three hours on
// it is there again.
TEST(DriverTest, FreeMoneyAddsTwentyFiveMillionAndCountsDownThreeHours) {
  DriverRun r = runDriver(std::string(kToHome) +
                              "tap-on shopbutton\nframes 60\ndump\ntap-on freemoney\nframes 30\ndump\n"
                              "clock +10800\nframes 61\ndump\n",
                          "", "--seed 7 --clock 2027-01-01T12:00");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<nlohmann::json> dumps = dumpsIn(r.out);
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["screen"], "Room_shopmain");
  EXPECT_EQ((*fieldsOf(dumps[0], "freemoney"))["locked"], false);
  EXPECT_EQ(dumps[1]["profile"]["funds"], dumps[0]["profile"]["funds"].get<long long>() + 25000000);
  EXPECT_EQ((*fieldsOf(dumps[1], "freemoney"))["locked"], true);
  EXPECT_TRUE(drew(dumps[1], "NEXT BONUS"));
  EXPECT_TRUE(drew(dumps[1], "02:59:5"));
  EXPECT_EQ((*fieldsOf(dumps[2], "freemoney"))["locked"], false);
}

// Offline for thirty seconds: the overlay, then the game starts anew at the fifth failed check;
// on the match screen it plays on under the overlay instead.
TEST(DriverTest, ThirtySecondsOfflineRestartTheGameButNotDuringAMatch) {
  DriverRun r = runDriver(std::string(kToHome) +
                          "offline\nuntil rewardcontroller internet 1 600\nframes 1\ndump\n"
                          "until gameloader 1800\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<nlohmann::json> dumps = dumpsIn(r.out);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["screen"], "Room2_mainmenu");
  EXPECT_TRUE(drew(dumps[0], "Poor internet connection"));
  EXPECT_TRUE(drew(dumps[0], "Please reconnect before we lose you!"));
  EXPECT_EQ(dumps[1]["screen"], "Room0_loadscreen");
  const long long restartedAfter = dumps[1]["frame"].get<long long>() - dumps[0]["frame"].get<long long>();
  EXPECT_EQ(restartedAfter, 4 * 360 - 1) << "the fifth failed check, four of 360 frames after the first";

  DriverRun match = runDriver(std::string(kToTheFirstMatch) + "offline\nframes 1800\ndump\n");
  ASSERT_EQ(match.code, 0) << match.err;
  auto j = nlohmann::json::parse(match.out);
  EXPECT_EQ(j["screen"], "Room4_team_matchprep");
  EXPECT_GE((*fieldsOf(j, "rewardcontroller"))["internetping"].get<int>(), 3);
  EXPECT_TRUE(drew(j, "Poor internet connection"));
}
