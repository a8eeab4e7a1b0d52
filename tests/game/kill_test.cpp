// The real game binary killed outright while it keeps saving (sound switches, a new manager name,
// drag and drop and sales on the squad screen), then started again on the same save folder: every
// save is still a good version, the game reaches its home screen showing the stored club, and
// nothing a killed write leaves behind piles up. Then the end of a match: a run killed between (or
// inside) any two of the booking's writes, or anywhere in a whole first cup match, loses no funds
// and leaves no half-written file, and the next start's forfeit watch agrees with what was saved.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "game/screens.h"
#include "market/market_files.h"
#include "market/market_offer.h"
#include "match/booking_fixture.h"
#include "match/match_sim.h"
#include "match/result_booking.h"
#include "match/runsim_fixture.h"
#include "platform/storage.h"
#include "profile/player_data.h"
#include "squad/playercard.h"
#include "squad/position.h"
#include "squad/squad_layout.h"
#include "support/test_world.h"
#include "career_soak.h"

namespace fs = std::filesystem;

namespace tovik::test {
namespace {

using ledger::filesOf;
using ledger::SavedFiles;
using ledger::slurp;

const std::string kSection = "profile data";

// Consent given and the shirt colour chosen: every run goes loading screen, title, home.
TestWorldOptions returningPlayer() {
  TestWorldOptions o;
  o.settings = {{kSection, "gdpr", 1}, {kSection, "tutorial", 1}};
  return o;
}

std::string at(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// Where the player's taps land, read off the game itself in the test world.
struct Spots {
  Point logo, sound, sfx, manager, team, home, sell;
  std::vector<Point> cards, places;  // by slot, 1..16
};

Spots findSpots() {
  Spots s;
  TestWorld tw(returningPlayer());
  auto centre = [&](const std::string& kind) {
    Component* c = tw.first(kind);
    EXPECT_NE(c, nullptr) << kind << " on " << tw.currentScreen();
    return c ? c->hitCentre() : Point{};
  };
  tw.runUntilScreen(screen::Room1_startup);
  s.logo = centre("logo");
  tw.tap(s.logo.x, s.logo.y);
  tw.runUntilScreen(screen::Room2_mainmenu);
  tw.run(110);
  s.sound = centre("soundbutton");
  s.sfx = centre("sfxbutton");
  s.manager = centre("managerbutton");
  s.team = centre("teambutton");
  tw.tap(s.team.x, s.team.y);
  tw.runUntilScreen(screen::Room4_team);
  tw.run(110);
  s.home = centre("homebutton");
  s.cards.assign(17, {});
  s.places.assign(17, {});
  for (PlayerCard* c : tw.world().all<PlayerCard>())
    if (c->number >= 1 && c->number <= 16) s.cards[static_cast<std::size_t>(c->number)] = {c->x, c->y};
  for (int n = 1; n <= 16; ++n)
    if (Position* p = placeOfSlot(tw.world(), n)) s.places[static_cast<std::size_t>(n)] = {p->x, p->y};
  tw.tap(s.cards[14].x, s.cards[14].y);
  tw.run(2);
  s.sell = centre("sellplayer");
  return s;
}

// A script that keeps the game saving: only plain taps and presses, so it never stops on a
// missing component whatever state a killed run left behind.
std::string busyScript(const Spots& s, int rounds) {
  std::ostringstream o;
  o << "frames 125\ntap " << at(s.logo) << "\nframes 110\n";
  for (int i = 0; i < rounds; ++i) {
    // Each switch is stored at once: most of a run is spent writing.
    for (int k = 0; k < 6; ++k) o << "tap " << at(s.sound) << "\ntap " << at(s.sfx) << "\n";
    // The entry opens on the current name: clear it, then type a new one.
    o << "tap " << at(s.manager) << "\nframes 3\n";
    for (int k = 0; k < 20; ++k) o << "key backspace\n";
    o << "text K" << i << "\nkey enter\nframes 8\n";
    o << "tap " << at(s.team) << "\nframes 60\n";
    const std::size_t a = 1 + static_cast<std::size_t>(i % 11), b = 12 + static_cast<std::size_t>(i % 3);
    o << "press " << at(s.cards[a]) << "\nframes 15\n";
    for (int k = 1; k <= 4; ++k) {
      Point p{s.cards[a].x + (s.places[b].x - s.cards[a].x) * k / 4, s.cards[a].y + (s.places[b].y - s.cards[a].y) * k / 4};
      o << "move " << at(p) << "\n";
    }
    o << "release " << at(s.places[b]) << "\nframes 10\n";
    o << "tap " << at(s.cards[14]) << "\nframes 3\ntap " << at(s.sell) << "\nframes 12\n";
    o << "tap " << at(s.home) << "\nframes 110\n";
  }
  return o.str();
}

std::string homeScript(const Spots& s) {
  return "frames 125\ntap " + at(s.logo) + "\nframes 30\ndump\n";
}

struct BinaryRun {
  bool exited = false;  // ended by itself (not killed)
  int code = -1;
  double seconds = 0;
  std::vector<double> lineSeconds;  // when it had printed each line a KillAt waited for
};

// Lines written to a file so far.
int linesIn(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  int n = 0;
  for (char c; in.get(c);) n += c == '\n';
  return n;
}

// When a run is killed: `seconds` after its start (never when negative), or that long after it has
// printed `afterLines` lines (a `dump` of its script marks a moment).
struct KillAt {
  double seconds = -1;
  int afterLines = 0;
};

// Starts the binary on the save folder with a script and a seed; kills it as `at` says. Standard
// output goes to outFile.
BinaryRun launch(const fs::path& saves, const fs::path& script, const fs::path& outFile, KillAt at, int seed = 5) {
  // The last run's lines go first: the lines of this one are counted.
  std::error_code gone;
  fs::remove(outFile, gone);
  auto start = std::chrono::steady_clock::now();
  const std::string seedText = std::to_string(seed);
  pid_t pid = ::fork();
  if (pid == 0) {
    int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = ::open("/dev/null", O_WRONLY);
    if (out >= 0) ::dup2(out, 1);
    if (null >= 0) ::dup2(null, 2);
    ::execl(TOVIK_BINARY, TOVIK_BINARY, "--headless", "--seed", seedText.c_str(), "--clock", "2027-01-01T12:00",
            "--save-dir", saves.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  BinaryRun r;
  if (pid < 0) return r;
  int status = 0;
  auto exited = [&] { return r.exited = r.exited || ::waitpid(pid, &status, WNOHANG) == pid; };
  auto pause = [] { std::this_thread::sleep_for(std::chrono::microseconds(200)); };
  if (at.seconds >= 0) {
    auto from = start;
    if (at.afterLines > 0) {
      for (int seen = 0; seen < at.afterLines && !exited(); pause()) {
        for (const int now = linesIn(outFile); seen < now && seen < at.afterLines; ++seen)
          r.lineSeconds.push_back(
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      }
      from = std::chrono::steady_clock::now();
    }
    const auto until = from + std::chrono::duration<double>(at.seconds);
    while (!exited() && std::chrono::steady_clock::now() < until) pause();
    if (!r.exited) ::kill(pid, SIGKILL);
  }
  if (!r.exited) ::waitpid(pid, &status, 0);
  r.exited = WIFEXITED(status);
  r.code = r.exited ? WEXITSTATUS(status) : -1;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

// A one-line summary of a test that kills the binary, printed and kept with the test's results.
void printFigures(const std::string& what, int kills, double wholeRun, std::chrono::steady_clock::time_point began) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const std::string figures = what + ": " + std::to_string(kills) + " kills of the binary, a whole run " +
                              std::to_string(wholeRun) + " s, " + std::to_string(seconds) + " s in all";
  std::printf("%s\n", figures.c_str());
  ::testing::Test::RecordProperty("figures", figures);
}

// What the club owns: its funds and what its players would sell for. A sale moves value from
// one to the other, so a save that kept one half of a sale would show here.
std::int64_t worth(const ValueMap& club, const CsvGrid& players) {
  std::int64_t sum = club.count("funds") ? club.at("funds").integer() : 0;
  for (int n = 1; n <= 16; ++n) {
    auto it = club.find("p" + std::to_string(n));
    if (it != club.end() && it->second.integer() > 0)
      sum += squadlayout::marketValue(readPlayerRecord(players, it->second.integer()).rating, PlayerData::kBasicValue);
  }
  return sum;
}

// The stored club is a good version: the file itself decodes (a rename is all or nothing), its
// backup too when there is one, and the squad is whole. Empty when all is well.
std::string savedClubFault(const fs::path& saves, const CsvGrid& database, std::int64_t startWorth) {
  const fs::path file = saves / PlayerData::kFile;
  if (!fs::exists(file)) return "baseplayers.dat missing";
  auto map = Storage::decodeMap(slurp(file));
  if (!map) return "baseplayers.dat is not a whole version";
  const fs::path bak = saves / (std::string(PlayerData::kFile) + ".bak");
  if (fs::exists(bak) && !Storage::decodeMap(slurp(bak))) return "baseplayers.dat.bak is not a whole version";
  int players = 0;
  for (int n = 1; n <= 16; ++n) {
    auto it = map->find("p" + std::to_string(n));
    if (it == map->end()) return "slot " + std::to_string(n) + " missing";
    players += it->second.integer() != 0;
  }
  if (players < 11) return "only " + std::to_string(players) + " players";
  if ((*map)["funds"].integer() < 0) return "funds below zero";
  if (std::int64_t w = worth(*map, database); w != startWorth)
    return "worth " + std::to_string(w) + ", not " + std::to_string(startWorth);
  return "";
}

// Every file of the folder is a save, its backup or the one temp file each of those may leave.
std::string litterFault(const fs::path& saves, const std::set<std::string>& saveNames) {
  int temps = 0;
  for (const auto& e : fs::directory_iterator(saves)) {
    std::string name = e.path().filename().string();
    if (name.find(".bad-") != std::string::npos) return "a save was put aside: " + name;
    std::string base = name;
    if (base.size() > 4 && base.ends_with(".tmp")) {
      base.resize(base.size() - 4);
      ++temps;
    }
    if (base.size() > 4 && base.ends_with(".bak")) base.resize(base.size() - 4);
    if (!saveNames.count(base)) return "unexpected file " + name;
  }
  if (temps > 2 * static_cast<int>(saveNames.size())) return std::to_string(temps) + " temp files";
  return "";
}

TEST(KillTest, AKillAtAnyMomentLosesNoSaveAndTheNextRunReachesHome) {
  const auto began = std::chrono::steady_clock::now();
  const Spots spots = findSpots();
  ASSERT_FALSE(HasFailure());

  TestWorld folder(TestWorldOptions{.installGame = false, .start = false, .settings = returningPlayer().settings});
  const fs::path saves = folder.saveDir();
  const fs::path work = saves.parent_path() / (saves.filename().string() + "-scripts");
  fs::create_directories(work);
  const fs::path busy = work / "busy.txt", home = work / "home.txt", out = work / "out.txt";
  std::ofstream(busy) << busyScript(spots, 8);
  std::ofstream(home) << homeScript(spots);

  // A whole run shows the script does what it should, and how long one takes.
  BinaryRun whole = launch(saves, busy, out, {});
  ASSERT_TRUE(whole.exited);
  ASSERT_EQ(whole.code, 0);
  {
    auto map = Storage::decodeMap(slurp(saves / PlayerData::kFile));
    ASSERT_TRUE(map);
    EXPECT_EQ((*map)["managername"].text(), "K7");
    int players = 0;
    for (int n = 1; n <= 16; ++n) players += (*map)["p" + std::to_string(n)].integer() != 0;
    EXPECT_EQ(players, 11) << "the script sells down to the smallest squad";
  }
  std::set<std::string> saveNames;
  for (const auto& e : fs::directory_iterator(saves)) {
    std::string name = e.path().filename().string();
    if (name.ends_with(".bak")) name.resize(name.size() - 4);
    saveNames.insert(name);
  }
  ASSERT_TRUE(saveNames.count(PlayerData::kFile));

  const CsvGrid players = *folder.storage().readCsv("players.csv");
  const std::int64_t startWorth = worth(PlayerData::newGameValues(), players);
  EXPECT_EQ(savedClubFault(saves, players, startWorth), "");

  std::mt19937_64 rng(20270101);
  std::uniform_real_distribution<double> moment(0.02, 0.98);
  for (int kill = 0; kill < 8; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    // Each run starts from a squad of fourteen, so that a kill can fall in a sale too.
    ASSERT_TRUE(folder.storage().saveMap(PlayerData::kFile, PlayerData::newGameValues()));
    BinaryRun r = launch(saves, busy, out, {.seconds = whole.seconds * moment(rng)});
    EXPECT_FALSE(r.exited && r.code != 0) << "the busy run failed with " << r.code;

    EXPECT_EQ(savedClubFault(saves, players, startWorth), "");
    EXPECT_EQ(litterFault(saves, saveNames), "");
    Storage st(saves, folder.storage().data());
    EXPECT_EQ(st.readNumber(kSection, "gdpr", 0), 1) << "settings lost";
    EXPECT_EQ(st.readNumber(kSection, "tutorial", 0), 1) << "settings lost";

    BinaryRun next = launch(saves, home, out, {});
    ASSERT_TRUE(next.exited);
    ASSERT_EQ(next.code, 0);
    nlohmann::json dump = nlohmann::json::parse(slurp(out), nullptr, false);
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_EQ(dump["screen"], screen::Room2_mainmenu);
    auto stored = st.loadMap(PlayerData::kFile);
    ASSERT_TRUE(stored);
    EXPECT_EQ(dump["profile"]["managername"], (*stored)["managername"].text());
    EXPECT_EQ(dump["profile"]["funds"], (*stored)["funds"].integer());
    if (HasFailure()) break;
  }
  printFigures("kills while saving", 8, whole.seconds, began);
  fs::remove_all(work);
}

// ----------------------------------------------------------------- the end of a match

// Empty when every save of the folder reads as a whole version, with no copy put aside.
std::string wholeSavesFault(const SavedFiles& files) {
  for (const auto& [name, bytes] : files) {
    if (name.find(".bad-") != std::string::npos) return "put aside: " + name;
    if (name.ends_with(".tmp")) return "a temp file outlived the start: " + name;
    const bool map = name.starts_with("baseplayers.dat") || name.starts_with("tourney.dat") || name.starts_with("es.dat");
    if (map && !Storage::decodeMap(bytes)) return name + " is not a whole version";
    if (name.starts_with("tempdat.ini") && !Storage::unsealSettings(bytes)) return name + " is not a whole version";
  }
  return "";
}

std::string settingIn(const SavedFiles& files, const std::string& key) {
  auto it = files.find("tempdat.ini");
  if (it == files.end()) return "";
  auto text = Storage::unsealSettings(it->second);
  if (!text) return "";
  const IniDoc doc = IniDoc::parse(*text);
  const Value* v = doc.get(kProfileSection, key);
  return v ? v->text() : "";
}

struct EndScene {
  const char* what;
  StoredCareer career;
  MatchSetup setup;
  std::int64_t own, theirs;  // the match's goals, or the shoot-out's
  bool shootout = false;     // the booking of a level cup match's shoot-out
};

StoredCareer sceneCareer(std::int64_t level, std::int64_t stage, bool season) {
  StoredCareer c;
  c.club = {{"managerlevel", Value(level)}, {"cupstage", Value(stage)}, {"cuplevel", 3}, {"won", 5}, {"lost", 4}};
  c.settings = {{kProfileSection, "playing", season ? 3 : 2}, {kProfileSection, "gdpr", 1},
                {kProfileSection, "tutorial", 1}};
  c.tourney = stageResults({{1, "2 - 0"}});
  if (season) c.season = seasonCounts(1, 1, 1);
  return c;
}

MatchSetup sceneSetup(int type, bool final) {
  MatchSetup s;
  s.friendly = type;
  s.final = final ? 1 : 0;
  s.matchreward = 700000;
  s.bigprize = final ? 9000000 : 0;
  return s;
}

// The career's files at one moment of a booking: after `cut` of its writes, or (inside) with the
// next write cut off half-way, as a kill would leave it.
SavedFiles killedBooking(const EndScene& scene, int cut, bool inside, int* writes = nullptr) {
  TestWorld tw(careerWith(scene.career));
  openMatch(tw, scene.setup);
  tw.globals().set(global::score, std::to_string(scene.own) + " - " + std::to_string(scene.theirs));
  std::optional<SavedFiles> killed;
  int n = 0;
  if (cut == 0 && !inside) killed = filesOf(tw.saveDir());
  if (cut == 0 && inside) tw.storage().failNextWriteAfter(20);
  tw.storage().setWriteObserver([&](const std::string&, bool) {
    ++n;
    if (killed) return;
    if (inside ? n == cut + 1 : n == cut) killed = filesOf(tw.saveDir());
    else if (inside && n == cut) tw.storage().failNextWriteAfter(20);
  });
  if (scene.shootout) {
    bookShootoutResult(tw.world(), static_cast<int>(scene.own), static_cast<int>(scene.theirs));
  } else {
    MatchSim sim;
    sim.team1goals = scene.own;
    sim.team2goals = scene.theirs;
    bookMatchResult(tw.world(), sim);
  }
  tw.storage().setWriteObserver({});
  if (writes) *writes = n;
  return killed.value_or(filesOf(tw.saveDir()));
}

class KillInBooking : public ::testing::TestWithParam<EndScene> {};

TEST_P(KillInBooking, AKillBetweenTheWritesLosesNothingAndTheForfeitAgreesWithTheSaves) {
  const EndScene& scene = GetParam();
  const Career before = careerIn(savedClub(scene.career.club));
  int writes = 0;
  const Career booked = careerIn(*Storage::decodeMap(killedBooking(scene, 1000, false, &writes).at(PlayerData::kFile)));
  ASSERT_NE(booked, before);
  ASSERT_GE(writes, 2);

  for (int cut = 0; cut <= writes; ++cut) {
    for (bool inside : {false, true}) {
      if (inside && cut == writes) continue;
      SCOPED_TRACE("after " + std::to_string(cut) + " writes" + (inside ? ", inside the next" : ""));
      const SavedFiles left = killedBooking(scene, cut, inside);
      const Career saved = careerIn(*Storage::decodeMap(left.at(PlayerData::kFile)));
      EXPECT_TRUE(saved == before || saved == booked) << saved << ": the club holds half a result";
      const bool underWay = settingIn(left, "playing") != "1";

      TestWorldOptions next;
      for (const auto& [name, bytes] : left) next.files.emplace_back(name, bytes);
      TestWorld tw(next);
      tw.run(100);
      EXPECT_EQ(wholeSavesFault(filesOf(tw.saveDir())), "");
      const Career now = careerOf(club(tw));
      EXPECT_EQ(careerIn(storedClub(tw)), now);
      EXPECT_GE(now.funds, saved.funds) << "funds lost";
      EXPECT_EQ(now.funds, saved.funds);
      EXPECT_EQ(storedSetting(tw, "playing"), 1);
      EXPECT_EQ(ledger::restartFault(ledger::ledgerOf(left), ledger::ledgerOf(filesOf(tw.saveDir()))), "");
      if (underWay) {
        // At worst the forfeit is booked on top of the saved result.
        EXPECT_EQ(now.lost, saved.lost + 1);
        auto shown = shownToast(tw);
        EXPECT_TRUE(shown && shown->message.find("FORFEITED") != std::string::npos);
      } else {
        EXPECT_EQ(now, booked) << "the whole result, and no forfeit";
        EXPECT_EQ(tw.count("toast"), 0);
      }
    }
  }
  const std::string figures = std::string(scene.what) + ": " + std::to_string(writes) + " writes, " +
                              std::to_string(2 * writes + 1) + " kills (at each write and inside each) and new starts";
  std::printf("%s\n", figures.c_str());
  RecordProperty("figures", figures);
}

INSTANTIATE_TEST_SUITE_P(
    Game, KillInBooking,
    ::testing::Values(EndScene{"won_final", sceneCareer(3, 5, false), sceneSetup(0, true), 2, 1},
                      EndScene{"knocked_out", sceneCareer(2, 3, false), sceneSetup(0, false), 0, 2},
                      EndScene{"won_season_match", sceneCareer(6, 1, true), sceneSetup(2, false), 3, 0},
                      // The shoot-out of a level cup match, its draw booked and its mark still up.
                      EndScene{"won_final_on_penalties", sceneCareer(3, 5, false), sceneSetup(0, true), 5, 4, true},
                      EndScene{"knocked_out_on_penalties", sceneCareer(2, 3, false), sceneSetup(0, false), 3, 4,
                               true}),
    [](const auto& info) { return std::string(info.param.what); });

// The first cup's first match from a fresh save, played through with both halves skipped.
std::string firstCupMatchScript() {
  return "frames 130\ntap-on gdprscreen_1\nframes 560\ntap-on tutorialblue\nframes 60\ntap-on logo\n"
         "frames 150\ntap-on currentplay\nframes 60\ntap-on tournament1\nframes 60\n"
         "tap-on tournamentmanager\nframes 60\ntap-on match1\nframes 60\ntap-on runsim\nuntil scoreboard 3000\n"
         "frames 340\n"
         "tap-on scoreboard\nframes 60\ntap-on scoreboard\nframes 30\ntap-on runsim\nframes 100\n"
         "tap-on scoreboard\nframes 60\ntap-on scoreboard\nframes 200\n";
}

TEST(KillTest, AKillAnywhereInAFirstCupMatchIsBookedAsAResultOrAForfeitAtTheNextStart) {
  const auto began = std::chrono::steady_clock::now();
  TestWorld folder(TestWorldOptions{.installGame = false, .start = false});
  const fs::path saves = folder.saveDir();
  const fs::path work = saves.parent_path() / (saves.filename().string() + "-match");
  fs::create_directories(work);
  const fs::path match = work / "match.txt", next = work / "next.txt", out = work / "out.txt";
  std::ofstream(match) << firstCupMatchScript();
  // The first check of the start comes on the loading screen, whatever the stored progress.
  std::ofstream(next) << "frames 100\ndump\n";

  BinaryRun whole = launch(saves, match, out, {});
  ASSERT_TRUE(whole.exited);
  ASSERT_EQ(whole.code, 0);
  const Career start = careerIn(PlayerData::newGameValues());
  const Career played = careerIn(*folder.storage().loadMap(PlayerData::kFile));
  ASSERT_NE(played, start) << "the whole run books the match";
  ASSERT_EQ(settingIn(filesOf(saves), "playing"), "1");

  std::mt19937_64 rng(20270102);
  std::uniform_real_distribution<double> moment(0.02, 0.98);
  for (int kill = 0; kill < 10; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    for (const auto& e : fs::directory_iterator(saves)) fs::remove_all(e.path());
    launch(saves, match, out, {.seconds = whole.seconds * moment(rng)});
    const SavedFiles left = filesOf(saves);
    std::optional<Career> saved;
    if (left.count(PlayerData::kFile)) {
      auto map = Storage::decodeMap(left.at(PlayerData::kFile));
      ASSERT_TRUE(map) << "baseplayers.dat is not a whole version";
      saved = careerIn(*map);
      EXPECT_TRUE(*saved == start || *saved == played) << *saved << ": the club holds half a result";
    }
    const bool underWay = settingIn(left, "playing") != "" && settingIn(left, "playing") != "1";

    BinaryRun again = launch(saves, next, out, {});
    ASSERT_TRUE(again.exited);
    ASSERT_EQ(again.code, 0);
    EXPECT_EQ(wholeSavesFault(filesOf(saves)), "");
    nlohmann::json dump = nlohmann::json::parse(slurp(out), nullptr, false);
    ASSERT_FALSE(dump.is_discarded());
    const Career now{dump["profile"]["funds"], dump["profile"]["won"], dump["profile"]["lost"],
                     dump["profile"]["cupstage"], dump["profile"]["managerlevel"]};
    const Career was = saved.value_or(start);
    EXPECT_EQ(now.funds, was.funds) << "funds lost";
    EXPECT_EQ(now.lost, was.lost + (underWay ? 1 : 0));
    const std::string mark = settingIn(filesOf(saves), "playing");
    EXPECT_TRUE(mark.empty() || mark == "1") << "still under way: " << mark;
    if (HasFailure()) break;
  }
  printFigures("kills in a first cup match", 10, whole.seconds, began);
  fs::remove_all(work);
}


// ----------------------------------------------------------------- the real binary in a shoot-out

// An empty save folder for the binary, and beside it its script, the script of the start after a
// kill and the file of its output; the scripts' folder goes with the bench.
struct ScriptBench {
  TestWorld folder{TestWorldOptions{.installGame = false, .start = false}};
  fs::path saves = folder.saveDir();
  fs::path work = saves.parent_path() / (saves.filename().string() + "-scripts");
  fs::path script = work / "script.txt", next = work / "next.txt", out = work / "out.txt";

  ScriptBench(const std::string& scriptText, const std::string& nextText) {
    fs::create_directories(work);
    std::ofstream(script) << scriptText;
    std::ofstream(next) << nextText;
  }
  ~ScriptBench() {
    std::error_code ec;
    fs::remove_all(work, ec);
  }
  ScriptBench(const ScriptBench&) = delete;
  ScriptBench& operator=(const ScriptBench&) = delete;

  const DataFiles* data() { return folder.storage().data(); }

  // The start after a kill (`k`: the files as it left them), and its checks: it ends well, leaves
  // every save whole, books what the forfeit rule says and nothing else, and the club it stores
  // is whole. What it stored.
  ledger::Ledger startAgain(const ledger::Ledger& k, int seed) {
    const BinaryRun again = launch(saves, next, out, {}, seed);
    EXPECT_TRUE(again.exited && again.code == 0) << "the next start ended with " << again.code;
    EXPECT_EQ(wholeSavesFault(filesOf(saves)), "");
    const ledger::Ledger r = ledger::ledgerOf(filesOf(saves));
    EXPECT_EQ(ledger::restartFault(k, r), "");
    const auto rows = static_cast<std::int64_t>(folder.storage().readCsv("players.csv").value_or(CsvGrid{}).size());
    EXPECT_EQ(ledger::stateFault(r, rows), "");
    return r;
  }
};

// A returning player's first cup match, both halves skipped, to its shoot-out and out of the match:
// the script prints a line when the shoot-out begins and another when it has gone. It fails (stops
// with code 2) when the match is not level.
std::string shootoutScript() {
  return "frames 125\ntap-on logo\nframes 150\ntap-on currentplay\nframes 60\ntap-on tournament1\nframes 60\n"
         "tap-on tournamentmanager\nframes 60\ntap-on match1\nframes 60\ntap-on runsim\nuntil scoreboard 3000\n"
         "frames 5\ntap-on scoreboard\nuntil scoreboard shown true 3000\nframes 5\ntap-on scoreboard\nframes 30\n"
         "tap-on runsim\nuntil scoreboard halves 0 3000\nframes 5\ntap-on scoreboard\nframes 5\ntap-on scoreboard\n"
         "until tiebreak 600\ndump\nuntil-gone tiebreak 30000\ndump\nframes 400\ntap-on scoreboard\nframes 200\n";
}

// A save folder as a returning player's first start leaves it: consent given, a shirt colour
// chosen, nothing else.
void returningPlayersFolder(const fs::path& saves, const DataFiles* data) {
  for (const auto& e : fs::directory_iterator(saves)) fs::remove_all(e.path());
  Storage st(saves, data);
  for (const auto& [section, key, value] : returningPlayer().settings) st.writeNumber(section, key, value.num());
}

// The real binary killed at random moments of a shoot-out (a level cup match goes to one; the seed
// that makes the first match level is looked for). The draw is booked at full time with the mark
// still up; the shoot-out books its result and puts the mark down. A kill before that leaves the
// draw and the mark, and the next start books the forfeit on top: draw, then forfeit. A kill after
// it leaves the decided match, and the next start books nothing.
TEST(KillTest, AKillInAShootOutBooksTheDrawThenAForfeitOrTheDecidedMatch) {
  const auto began = std::chrono::steady_clock::now();
  ScriptBench bench(shootoutScript(), "frames 100\ndump\n");
  const fs::path &saves = bench.saves, &script = bench.script, &out = bench.out;

  // Seeds known to make the match level come first; any change to the game may move them.
  std::vector<int> seeds = {2, 9, 17};
  for (int seed = 1; seed <= 80; ++seed) seeds.push_back(seed);
  int seed = 0;
  BinaryRun whole;
  int tried = 0;
  for (int candidate : seeds) {
    returningPlayersFolder(saves, bench.data());
    ++tried;
    whole = launch(saves, script, out, {.seconds = 1e6, .afterLines = 2}, candidate);
    if (whole.exited && whole.code == 0 && whole.lineSeconds.size() == 2) {
      seed = candidate;
      break;
    }
  }
  ASSERT_NE(seed, 0) << "no seed of " << seeds.size() << " makes the first match level";
  const double span = whole.lineSeconds[1] - whole.lineSeconds[0];  // the shoot-out, start to end
  ASSERT_GT(span, 0);
  const ledger::Ledger decided = ledger::ledgerOf(filesOf(saves));
  ASSERT_EQ(decided.draws, 1);
  ASSERT_EQ(decided.wnp + decided.lnp, 1);
  ASSERT_FALSE(decided.underWay());

  std::mt19937_64 rng(20270103);
  std::uniform_real_distribution<double> moment(0.0, 0.9);
  int forfeited = 0, kills = 0;
  for (int kill = 0; kill < 5; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    returningPlayersFolder(saves, bench.data());
    // Four kills in the shoot-out, the last once it has gone (its result booked 360 frames before).
    const KillAt at = kill < 4 ? KillAt{.seconds = span * moment(rng), .afterLines = 1}
                               : KillAt{.seconds = span * 0.01, .afterLines = 2};
    launch(saves, script, out, at, seed);
    ++kills;
    const ledger::Ledger k = ledger::ledgerOf(filesOf(saves));
    EXPECT_EQ(k.draws, 1) << "the draw is booked before the shoot-out";
    const ledger::Ledger r = bench.startAgain(k, seed);
    if (k.underWay()) {
      ++forfeited;
      EXPECT_EQ(k.wnp + k.lnp, 0) << "an undecided shoot-out";
      EXPECT_EQ(r.played(), 2) << "the draw, then the forfeit";
    } else {
      EXPECT_EQ(r.wnp + r.lnp, 1) << "the decided shoot-out";
      EXPECT_EQ(r.played(), 1);
    }
    if (HasFailure()) break;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const std::string figures = "shoot-out kills: seed " + std::to_string(seed) + " (" + std::to_string(tried) +
                              " tried), " + std::to_string(kills) + " kills of the binary, " +
                              std::to_string(forfeited) + " booked as draw then forfeit, " +
                              std::to_string(kills - forfeited) + " after the decision, " + std::to_string(seconds) +
                              " s";
  std::printf("%s\n", figures.c_str());
  RecordProperty("figures", figures);
}

// ----------------------------------------------------------------- the real binary buying and selling

constexpr std::int64_t kMarketFunds = 500000000;
const std::vector<std::int64_t> kListedOffers = {46, 47, 48, 49, 50};

// Five rounds of a purchase from the market's stored list and the sale of the bought player from
// the squad screen the purchase leads to.
std::string tradingScript() {
  std::ostringstream o;
  o << "frames 125\ntap-on logo\nframes 110\n";
  for (int k = 1; k <= 5; ++k)
    o << "until transferbutton 600\nframes 20\ntap-on transferbutton\nuntil transferplayer" << k << " number "
      << kListedOffers[static_cast<std::size_t>(k - 1)] << " 300\nframes 5\ntap-on transferplayer" << k
      << "\nframes 4\ntap-on buyplayer\nuntil playercard16 300\nframes 30\ntap-on playercard16\nframes 3\n"
         "tap-on sellplayer\nframes 12\n";
  return o.str();
}

// A returning player's club with funds for the market and its stored list of offers.
void tradersFolder(const fs::path& saves, const DataFiles* data) {
  returningPlayersFolder(saves, data);
  Storage st(saves, data);
  ValueMap club = PlayerData::newGameValues();
  club[profile_key::funds] = Value(kMarketFunds);
  st.saveMap(PlayerData::kFile, club);
  ValueMap listed;
  for (std::size_t k = 0; k < kListedOffers.size(); ++k) listed[std::to_string(k + 1)] = Value(kListedOffers[k]);
  st.saveMap(marketfile::kListed, listed);
  st.writeLine(marketfile::kRefreshDue, "0");
}

// The club's books balance: the funds are what they were, less the price of every player bought
// (owned, or standing in the squad without being one of the new game's), plus what the ones no
// longer in the squad were sold for. A purchase or a sale stored by halves would show here.
std::string booksFault(const ledger::Ledger& l, const CsvGrid& players) {
  std::set<std::int64_t> bought = l.owned;
  const ValueMap fresh = PlayerData::newGameValues();
  std::set<std::int64_t> newGame;
  for (int n = 1; n <= PlayerData::kSlots; ++n) newGame.insert(fresh.at(profile_key::slot(n)).integer());
  for (int n = 1; n <= PlayerData::kSlots; ++n) {
    const std::int64_t p = l.slots[static_cast<std::size_t>(n)];
    if (p != 0 && !newGame.count(p)) bought.insert(p);
  }
  std::int64_t books = kMarketFunds;
  for (std::int64_t p : bought) {
    const std::int64_t rating = readPlayerRecord(players, p).rating;
    books -= marketPrice(rating, PlayerData::kBasicValue);
    if (l.inSquad(p) == 0) books += squadlayout::marketValue(rating, PlayerData::kBasicValue);
  }
  if (l.funds != books) return "funds " + std::to_string(l.funds) + ", the books say " + std::to_string(books);
  return "";
}

// The real binary killed at random moments while it buys and sells, then started again: the next
// start books nothing, no player stands in two slots, and the books balance.
TEST(KillTest, AKillWhileBuyingAndSellingKeepsTheBooksBalanced) {
  const auto began = std::chrono::steady_clock::now();
  ScriptBench bench(tradingScript(), "frames 125\ntap-on logo\nframes 30\ndump\n");
  const fs::path &saves = bench.saves, &script = bench.script, &out = bench.out;
  const CsvGrid players = *bench.folder.storage().readCsv("players.csv");

  tradersFolder(saves, bench.data());
  const BinaryRun whole = launch(saves, script, out, {});
  ASSERT_TRUE(whole.exited);
  ASSERT_EQ(whole.code, 0);
  const ledger::Ledger traded = ledger::ledgerOf(filesOf(saves));
  EXPECT_EQ(traded.owned, std::set<std::int64_t>(kListedOffers.begin(), kListedOffers.end()));
  EXPECT_EQ(traded.slots[16], 0) << "every bought player sold again";
  EXPECT_EQ(booksFault(traded, players), "");

  std::mt19937_64 rng(20270104);
  std::uniform_real_distribution<double> moment(0.02, 0.98);
  int kills = 0;
  for (int kill = 0; kill < 10; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    tradersFolder(saves, bench.data());
    launch(saves, script, out, {.seconds = whole.seconds * moment(rng)});
    ++kills;
    EXPECT_EQ(wholeSavesFault(filesOf(saves)).find(".bad-"), std::string::npos);
    const ledger::Ledger k = ledger::ledgerOf(filesOf(saves));
    EXPECT_EQ(booksFault(k, players), "") << ledger::describe(k);
    EXPECT_EQ(booksFault(bench.startAgain(k, 5), players), "");
    if (HasFailure()) break;
  }
  printFigures("kills while buying and selling", kills, whole.seconds, began);
}

// ----------------------------------------------------------------- careers killed at random

// A career played at random as in the soak (soak::careerStarts), and killed at random moments: at
// a frame's end, and at one of its writes or inside it (the write cut half-way), most often in a
// match (the search, the playback, half time, the booking, the shoot-out), a claim or a purchase,
// and during the start that follows a kill, where the forfeit is booked. After each kill the next
// start books what the files say, exactly once, and the stored career keeps the rules of
// career_ledger.h.
class CareerKillTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CareerKillTest, KillsAtRandomMomentsKeepTheCareerAsBooked) {
  soak::playCareer(GetParam(), 900 + GetParam(), 20000, true);
}

INSTANTIATE_TEST_SUITE_P(Starts, CareerKillTest, ::testing::Range<std::size_t>(0, soak::careerStarts().size()),
                         [](const auto& info) { return std::string(soak::careerStarts()[info.param].what); });

}  // namespace
}  // namespace tovik::test
