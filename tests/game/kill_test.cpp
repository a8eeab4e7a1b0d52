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

namespace fs = std::filesystem;

namespace tovik::test {
namespace {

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
};

// Starts the binary on the save folder with a script; kills it after killAfter seconds (never when
// negative). Standard output goes to outFile.
BinaryRun launch(const fs::path& saves, const fs::path& script, const fs::path& outFile, double killAfter) {
  auto start = std::chrono::steady_clock::now();
  pid_t pid = ::fork();
  if (pid == 0) {
    int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = ::open("/dev/null", O_WRONLY);
    if (out >= 0) ::dup2(out, 1);
    if (null >= 0) ::dup2(null, 2);
    ::execl(TOVIK_BINARY, TOVIK_BINARY, "--headless", "--seed", "5", "--clock", "2027-01-01T12:00", "--save-dir",
            saves.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  BinaryRun r;
  if (pid < 0) return r;
  int status = 0;
  if (killAfter >= 0) {
    auto until = start + std::chrono::duration<double>(killAfter);
    while (std::chrono::steady_clock::now() < until) {
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        r.exited = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!r.exited) ::kill(pid, SIGKILL);
  }
  if (!r.exited) ::waitpid(pid, &status, 0);
  r.exited = WIFEXITED(status);
  r.code = r.exited ? WEXITSTATUS(status) : -1;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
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
  BinaryRun whole = launch(saves, busy, out, -1);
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
    BinaryRun r = launch(saves, busy, out, whole.seconds * moment(rng));
    EXPECT_FALSE(r.exited && r.code != 0) << "the busy run failed with " << r.code;

    EXPECT_EQ(savedClubFault(saves, players, startWorth), "");
    EXPECT_EQ(litterFault(saves, saveNames), "");
    Storage st(saves, folder.storage().data());
    EXPECT_EQ(st.readNumber(kSection, "gdpr", 0), 1) << "settings lost";
    EXPECT_EQ(st.readNumber(kSection, "tutorial", 0), 1) << "settings lost";

    BinaryRun next = launch(saves, home, out, -1);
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
  fs::remove_all(work);
}

// ----------------------------------------------------------------- the end of a match

using SavedFiles = std::map<std::string, std::string>;

SavedFiles filesOf(const fs::path& dir) {
  SavedFiles out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) out[e.path().filename().string()] = slurp(e.path());
  return out;
}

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
  std::int64_t own, theirs;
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
  MatchSim sim;
  sim.team1goals = scene.own;
  sim.team2goals = scene.theirs;
  bookMatchResult(tw.world(), sim);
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
}

INSTANTIATE_TEST_SUITE_P(
    Game, KillInBooking,
    ::testing::Values(EndScene{"won_final", sceneCareer(3, 5, false), sceneSetup(0, true), 2, 1},
                      EndScene{"knocked_out", sceneCareer(2, 3, false), sceneSetup(0, false), 0, 2},
                      EndScene{"won_season_match", sceneCareer(6, 1, true), sceneSetup(2, false), 3, 0}),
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
  TestWorld folder(TestWorldOptions{.installGame = false, .start = false});
  const fs::path saves = folder.saveDir();
  const fs::path work = saves.parent_path() / (saves.filename().string() + "-match");
  fs::create_directories(work);
  const fs::path match = work / "match.txt", next = work / "next.txt", out = work / "out.txt";
  std::ofstream(match) << firstCupMatchScript();
  // The first check of the start comes on the loading screen, whatever the stored progress.
  std::ofstream(next) << "frames 100\ndump\n";

  BinaryRun whole = launch(saves, match, out, -1);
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
    launch(saves, match, out, whole.seconds * moment(rng));
    const SavedFiles left = filesOf(saves);
    std::optional<Career> saved;
    if (left.count(PlayerData::kFile)) {
      auto map = Storage::decodeMap(left.at(PlayerData::kFile));
      ASSERT_TRUE(map) << "baseplayers.dat is not a whole version";
      saved = careerIn(*map);
      EXPECT_TRUE(*saved == start || *saved == played) << *saved << ": the club holds half a result";
    }
    const bool underWay = settingIn(left, "playing") != "" && settingIn(left, "playing") != "1";

    BinaryRun again = launch(saves, next, out, -1);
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
  fs::remove_all(work);
}

}  // namespace
}  // namespace tovik::test
