// A whole career played by a seeded bot through the driver alone: from a fresh save through the
// first-run introduction, cup after cup from the COFFEE CUP to the KORVAS CUP and on into the elite
// leagues until the title. The bot sends the driver's command lines (taps, presses, moves and
// releases for drags, typed text, frames, waits, the clock for waiting on the market) one at a
// time to a game on the headless backend and decides from the `dump` JSON alone what to do next,
// as a sensible manager would: the best line-up and formation, the doctor and the team talk before
// each half, a tactic that fits the match, the coach boost and the water-bottle gift while a half
// is played back, substitutions and drinks at half time, booster packs, stadium upkeep and
// upgrades, buying on the market what makes the line-up stronger and selling the weakest bench
// players to make room, claiming reward players, friendlies for money when the funds run dry.
//
// The fast form (the default) plays the first three cups with a fixed seed; TOVIK_CAREER=full
// plays the whole career to the elite title (TOVIK_CAREER_SEED picks another seed). At each won cup
// the run checks the career level, that the funds never went below 0, that won + lost + draws
// match the matches the bot played and that every screen it came to was left again; at the end it
// prints the figures, and how much faster than real time the matches ran (checked to be at least
// 200 times in an optimised build). TOVIK_CAREER_SCRIPT=FILE writes the run's command lines to FILE:
// `tovik --seed SEED --clock 2027-01-01T12:00 --script FILE` plays the same career again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/screens.h"
#include "platform/driver.h"
#include "squad/squad_layout.h"
#include "support/test_world.h"

namespace tovik::test {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// A failure of the run: what was wanted and what the last dump showed.
struct BotFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the run is asked for.
struct CareerPlan {
  std::uint64_t seed = 2029;
  // The run ends once this many cups are won (10 for every cup) ...
  int cups = 10;
  // ... and, when set, once the elite title is won.
  bool title = false;
  // Most matches the run may take before it counts as stuck.
  int maxMatches = 4000;
};

// One match as the bot saw it.
struct MatchSeen {
  int goals1 = 0, goals2 = 0;  // regular time
  bool shootout = false, wonShootout = false;
  std::int64_t frames = 0;
  double seconds = 0;      // wall time
  double playSeconds = 0;  // wall time of the game's own frames
};

// What the run found, printed at the end.
struct Figures {
  int matches = 0, wins = 0, draws = 0, losses = 0, friendlies = 0, shootouts = 0;
  int bought = 0, sold = 0, claimed = 0, packs = 0, waits = 0, talks = 0, lasagnas = 0, drinks = 0,
      boosts = 0, gifts = 0, subs = 0, refreshes = 0, upkeeps = 0, upgrades = 0;
  std::array<int, 6> tactics{};  // halves played with each tactic code
  std::int64_t lowestFunds = INT64_MAX;
  std::int64_t matchFrames = 0;
  double matchSeconds = 0, matchPlaySeconds = 0;
};

// A figure with one decimal, for the printed lines.
std::string oneDecimal(double v) {
  std::ostringstream o;
  o << std::fixed << std::setprecision(1) << v;
  return o.str();
}

// ---------------------------------------------------------------------------------------------
// The driver: one command line at a time, and the dump as JSON.

class Driver {
 public:
  explicit Driver(Host& host) : host_(host) {}

  // Runs one command line; a line the driver refuses, or a wait that runs out, ends the run.
  void send(const std::string& line) {
    std::istringstream in(line + "\n");
    std::ostringstream out, err;
    const int rc = timed(line, [&] { return runScript(host_, in, out, err); });
    if (rc != 0) throw BotFailure("the driver refused \"" + line + "\": " + err.str() + "\n" + scene());
    if (!out.str().empty()) last_ = json::parse(out.str());
  }
  void frames(int n) {
    if (n > 0) send("frames " + std::to_string(n));
  }
  void tap(double x, double y) { send("tap " + num(x) + " " + num(y)); }
  void tapOn(const std::string& kind, int index = 0) {
    send("tap-on " + kind + (index ? " " + std::to_string(index) : ""));
  }
  // A card held long enough to follow the finger, carried onto a place and let go there.
  void drag(double x1, double y1, double x2, double y2) {
    send("press " + num(x1) + " " + num(y1));
    frames(12);
    send("move " + num((x1 + x2) / 2) + " " + num((y1 + y2) / 2));
    send("move " + num(x2) + " " + num(y2));
    frames(2);
    send("release " + num(x2) + " " + num(y2));
    frames(6);
  }
  // Waits for a kind; false when it did not come within `most` frames (no failure).
  bool waitFor(const std::string& kind, int most) {
    return tryLine("until " + kind + " " + std::to_string(most));
  }
  bool waitFor(const std::string& kind, const std::string& field, const std::string& value, int most) {
    return tryLine("until " + kind + " " + field + " " + value + " " + std::to_string(most));
  }
  bool waitGone(const std::string& kind, int most) {
    return tryLine("until-gone " + kind + " " + std::to_string(most));
  }

  const json& look() {
    send("dump");
    onLook_(last_);
    return last_;
  }
  const json& last() const { return last_; }
  void onLook(std::function<void(const json&)> f) { onLook_ = std::move(f); }

  // The screen and what stands on it, for a failure message.
  std::string scene() const {
    if (last_.is_null()) return "(nothing seen yet)";
    std::string s = "screen " + last_.value("screen", std::string()) + " at frame " +
                    std::to_string(last_.value("frame", std::int64_t{0})) + ", popup " +
                    last_["globals"].value("popup", json(0)).dump() + "; components:";
    for (const auto& c : last_["components"]) {
      s += " " + c["kind"].get<std::string>();
      if (!c["active"].get<bool>()) s += "(suspended)";
    }
    return s;
  }

  // Every line sent is written to this stream too: the run as a script for the game binary.
  void recordTo(std::ostream* script) { script_ = script; }
  // A comment in the recorded script (the driver skips it).
  void note(const std::string& text) {
    if (script_) *script_ << "# " << text << "\n";
  }

  // Wall time the game has spent running frames for the lines sent (not the dumps and their reading).
  double playSeconds() const { return playSeconds_; }

  static std::string num(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
  }

 private:
  bool tryLine(const std::string& line) {
    std::istringstream in(line + "\n");
    std::ostringstream out, err;
    const int rc = timed(line, [&] { return runScript(host_, in, out, err); });
    if (rc == 0) return true;
    if (err.str().find("not reached") == std::string::npos)
      throw BotFailure("the driver refused \"" + line + "\": " + err.str());
    return false;
  }

  int timed(const std::string& line, const std::function<int()>& run) {
    const auto t0 = Clock::now();
    const int rc = run();
    if (line != "dump") playSeconds_ += std::chrono::duration<double>(Clock::now() - t0).count();
    if (script_) {
      // A wait that ran out ran all its frames: played again, the same frames without the check.
      if (rc != 0 && line.rfind("until", 0) == 0)
        *script_ << "frames " << line.substr(line.rfind(' ') + 1) << "\n";
      else
        *script_ << line << "\n";
    }
    return rc;
  }

  Host& host_;
  json last_;
  double playSeconds_ = 0;
  std::ostream* script_ = nullptr;
  std::function<void(const json&)> onLook_ = [](const json&) {};
};

// ---------------------------------------------------------------------------------------------
// Reading a dump.

struct View {
  View(const json& dump) : jp(&dump) {}
  const json* jp;
  const json& j() const { return *jp; }
  std::string screen() const { return j()["screen"].get<std::string>(); }
  std::int64_t frame() const { return j()["frame"].get<std::int64_t>(); }
  const json& profile() const { return j()["profile"]; }
  double prof(const std::string& key) const { return profile().value(key, json(0)).get<double>(); }
  std::int64_t profInt(const std::string& key) const { return static_cast<std::int64_t>(prof(key)); }
  double glob(const std::string& key) const {
    auto it = j()["globals"].find(key);
    return it != j()["globals"].end() && it->is_number() ? it->get<double>() : 0;
  }
  std::vector<const json*> all(const std::string& kind) const {
    std::vector<const json*> out;
    for (const auto& c : j()["components"])
      if (c["kind"] == kind) out.push_back(&c);
    return out;
  }
  const json* first(const std::string& kind) const {
    for (const auto& c : j()["components"])
      if (c["kind"] == kind) return &c;
    return nullptr;
  }
  bool has(const std::string& kind) const { return first(kind) != nullptr; }
  // A field of the first component of a kind (null when either is missing).
  json field(const std::string& kind, const std::string& name) const {
    const json* c = first(kind);
    if (!c || !c->contains("fields")) return nullptr;
    auto it = (*c)["fields"].find(name);
    return it == (*c)["fields"].end() ? json(nullptr) : *it;
  }
  double number(const std::string& kind, const std::string& name, double fallback = 0) const {
    json v = field(kind, name);
    return v.is_number() ? v.get<double>() : fallback;
  }
  bool flag(const std::string& kind, const std::string& name) const {
    json v = field(kind, name);
    return v.is_boolean() ? v.get<bool>() : (v.is_number() && v.get<double>() != 0);
  }
  bool popup() const { return glob("popup") != 0; }
};

// ---------------------------------------------------------------------------------------------
// The squad and its best line-up.

struct Player {
  std::int64_t number = 0;
  int rating = 0;
  char letter = 'E';
  int slot = 0;  // where he stands now, 1..16
};

std::vector<Player> squadOf(const View& v) {
  std::vector<Player> out;
  for (int s = 1; s <= squadlayout::kSlots; ++s) {
    const std::string p = "p" + std::to_string(s);
    Player pl;
    pl.number = v.profInt(p + "number");
    if (pl.number == 0) continue;
    pl.rating = static_cast<int>(v.prof(p + "main"));
    const std::string t = v.profile().value(p + "type", std::string("E"));
    pl.letter = t.empty() ? 'E' : t[0];
    pl.slot = s;
    out.push_back(pl);
  }
  return out;
}

// The row letter a line-up slot of a formation stands in.
char rowOf(int formation, int slot) {
  const std::string r = squadlayout::rowLetter(squadlayout::slotSpot(formation, slot).y);
  return r.empty() ? 'E' : r[0];
}

struct LineupPlan {
  int formation = 1;
  double sum = -1e9;           // the eleven counted ratings
  std::array<int, 12> pick{};  // line-up slot -> index into the squad (-1 none)
  double avg() const { return sum / squadlayout::kLineup; }
};

constexpr int kOutOfPosition = 20;

// The best eleven of a squad in one formation: per row letter the best players of that letter,
// the places left over filled with the best of the rest (each counting 20 less).
LineupPlan bestIn(const std::vector<Player>& squad, int formation) {
  const std::string letters = "GDMA";
  std::map<char, std::vector<int>> byLetter;  // indexes, best first; ties: already in the line-up first
  for (int i = 0; i < static_cast<int>(squad.size()); ++i)
    byLetter[squad[static_cast<std::size_t>(i)].letter].push_back(i);
  for (auto& [l, list] : byLetter)
    std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
      const Player &pa = squad[static_cast<std::size_t>(a)], &pb = squad[static_cast<std::size_t>(b)];
      if (pa.rating != pb.rating) return pa.rating > pb.rating;
      return (pa.slot <= 11) > (pb.slot <= 11);
    });
  std::map<char, std::vector<int>> slotsOf;
  for (int s = 1; s <= squadlayout::kLineup; ++s) slotsOf[rowOf(formation, s)].push_back(s);
  LineupPlan best;
  best.formation = formation;
  std::array<int, 4> k{};
  std::function<void(int)> tryCounts = [&](int li) {
    if (li < 4) {
      const char l = letters[static_cast<std::size_t>(li)];
      const int most =
          std::min<int>(static_cast<int>(slotsOf[l].size()), static_cast<int>(byLetter[l].size()));
      for (k[static_cast<std::size_t>(li)] = 0; k[static_cast<std::size_t>(li)] <= most;
           ++k[static_cast<std::size_t>(li)])
        tryCounts(li + 1);
      return;
    }
    LineupPlan plan;
    plan.formation = formation;
    plan.pick.fill(-1);
    plan.sum = 0;
    std::vector<bool> used(squad.size(), false);
    std::vector<int> open;
    for (int i = 0; i < 4; ++i) {
      const char l = letters[static_cast<std::size_t>(i)];
      const auto& slots = slotsOf[l];
      for (int n = 0; n < static_cast<int>(slots.size()); ++n) {
        if (n < k[static_cast<std::size_t>(i)]) {
          const int who = byLetter[l][static_cast<std::size_t>(n)];
          plan.pick[static_cast<std::size_t>(slots[static_cast<std::size_t>(n)])] = who;
          used[static_cast<std::size_t>(who)] = true;
          plan.sum += squad[static_cast<std::size_t>(who)].rating;
        } else {
          open.push_back(slots[static_cast<std::size_t>(n)]);
        }
      }
    }
    std::vector<int> rest;
    for (int i = 0; i < static_cast<int>(squad.size()); ++i)
      if (!used[static_cast<std::size_t>(i)]) rest.push_back(i);
    std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) {
      return squad[static_cast<std::size_t>(a)].rating > squad[static_cast<std::size_t>(b)].rating;
    });
    if (rest.size() < open.size()) return;  // fewer than eleven players
    for (std::size_t n = 0; n < open.size(); ++n) {
      plan.pick[static_cast<std::size_t>(open[n])] = rest[n];
      const Player& p = squad[static_cast<std::size_t>(rest[n])];
      plan.sum += p.letter == rowOf(formation, open[n]) ? p.rating : p.rating - kOutOfPosition;
    }
    if (plan.sum > best.sum + 1e-9) best = plan;
  };
  tryCounts(0);
  return best;
}

LineupPlan bestLineup(const std::vector<Player>& squad) {
  LineupPlan best;
  for (int f = 1; f <= squadlayout::kFormations; ++f) {
    LineupPlan p = bestIn(squad, f);
    if (p.sum > best.sum + 1e-9) best = p;
  }
  return best;
}

// The line-up value of a squad as it stands now in a formation.
double currentSum(const std::vector<Player>& squad, int formation) {
  double sum = 0;
  for (const Player& p : squad)
    if (p.slot <= squadlayout::kLineup)
      sum += p.letter == rowOf(formation, p.slot) ? p.rating : p.rating - kOutOfPosition;
  return sum;
}

// The squad in short, line-up first: "G34 D30 ... | D12 ...".
std::string squadText(const std::vector<Player>& squad) {
  std::string out;
  bool bench = false;
  for (const Player& p : squad) {
    if (p.slot > squadlayout::kLineup && !bench) {
      out += " |";
      bench = true;
    }
    out += " " + std::string(1, p.letter) + std::to_string(p.rating);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// The manager.

constexpr std::int64_t kMillion = 1000000;
constexpr std::int64_t kPackPrice = 10 * kMillion;
constexpr int kTalkFrames = 120;

class Manager {
 public:
  Manager(TestWorld& tw, CareerPlan plan) : d_(tw.host()), plan_(plan) {
    d_.onLook([this](const json& j) { noticed(j); });
  }

  void run() {
    started_ = Clock::now();
    firstRun();
    nameTheManager();
    while (!done()) {
      if (figures_.matches > plan_.maxMatches)
        throw BotFailure("no end after " + std::to_string(figures_.matches) + " matches: " + d_.scene());
      playRound();
    }
    goTo(screen::Room2_mainmenu);
    finalChecks();
  }

  // Writes every command line of the run to a script the game binary can play again
  // (`tovik --seed SEED --clock 2027-01-01T12:00 --script FILE`), with comments at the milestones.
  void recordTo(std::ostream* script) { d_.recordTo(script); }

  const Figures& figures() const { return figures_; }
  double wallSeconds() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }
  int cupsWon() const { return cupsWon_; }
  bool titleWon() const { return titleWon_; }
  std::int64_t funds() { return View{d_.look()}.profInt("funds"); }
  int level() { return static_cast<int>(View{d_.look()}.profInt("managerlevel")); }
  const std::set<std::string>& screensSeen() const { return seen_; }

 private:
  // --- every dump passes here: funds, screens.
  void noticed(const json& j) {
    View v{j};
    const std::int64_t funds = v.profInt("funds");
    figures_.lowestFunds = std::min(figures_.lowestFunds, funds);
    if (funds < 0) throw BotFailure("the funds went below 0: " + std::to_string(funds) + "\n" + d_.scene());
    const std::string s = v.screen();
    if (s != screenNow_) {
      if (!screenNow_.empty()) left_.insert(screenNow_);
      screenNow_ = s;
      seen_.insert(s);
    }
  }

  bool done() const {
    if (plan_.title) return titleWon_;
    return cupsWon_ >= plan_.cups;
  }

  // Runs frames in steps until the screen is `screen`; fails after `most` frames.
  void waitScreen(const std::string& screen, int most, const std::string& why) {
    for (int ran = 0;; ran += 5) {
      if (View{d_.look()}.screen() == screen) return;
      if (ran >= most) throw BotFailure("never reached " + screen + " (" + why + ")\n" + d_.scene());
      d_.frames(5);
    }
  }
  // Runs frames until the screen is another than `screen`.
  std::string waitLeave(const std::string& screen, int most, const std::string& why) {
    for (int ran = 0;; ran += 5) {
      const std::string now = View{d_.look()}.screen();
      if (now != screen) return now;
      if (ran >= most) throw BotFailure("stuck on " + screen + " (" + why + ")\n" + d_.scene());
      d_.frames(5);
    }
  }
  void need(bool ok, const std::string& why) {
    if (!ok) throw BotFailure(why + "\n" + d_.scene());
  }
  void waitFor(const std::string& kind, int most, const std::string& why) {
    need(d_.waitFor(kind, most), "no " + kind + " (" + why + ")");
  }

  // --- the start-up as a new player goes through it: consent, Tovik's introduction and the shirt
  // colour, the title; until the home screen.
  void firstRun() {
    for (int guard = 0;; ++guard) {
      View v{d_.look()};
      const std::string s = v.screen();
      if (s == screen::Room2_mainmenu) break;
      if (guard > 400) throw BotFailure("the start-up never reached home\n" + d_.scene());
      bool tapped = false;
      for (const char* k : {"gdprscreen_1", "tutorialblue", "logo", "tutorialhome"}) {
        const json* c = v.first(k);
        // The colour buttons take taps once Tovik's first text is typed out; earlier taps do nothing.
        if (c) {
          d_.tapOn(k);
          tapped = true;
          break;
        }
      }
      d_.frames(tapped ? 30 : 20);
    }
    d_.frames(60);
  }

  // The first assignment: a name of his own, typed into the header's entry.
  void nameTheManager() {
    d_.tapOn("managerbutton");
    d_.frames(5);
    View v{d_.look()};
    need(v.flag("managerbutton", "typing"), "the name entry did not open");
    const std::string old = v.profile().value("managername", std::string());
    for (std::size_t i = 0; i < old.size() + 2; ++i) d_.send("key backspace");
    d_.send("text Gaffer Brekko");
    d_.send("key enter");
    d_.frames(30);
    need(View{d_.look()}.profile().value("managername", std::string()) == "Gaffer Brekko",
         "the name was not kept");
  }

  // --- navigation through the menu and the cup rooms.
  void settle() {
    // Popups that wait for a tap: the rewards after a win, the board's letter, the season's end;
    // and the claim screen a reward player leads to.
    for (int guard = 0; guard < 200; ++guard) {
      View v{d_.look()};
      if (v.screen() == screen::Room6_claimplayerX) {
        claimRewardPlayers();
        continue;
      }
      if (const json* r = v.first("rewards")) {
        if ((*r)["fields"].value("draw", false)) {
          d_.tapOn("rewards");
          need(d_.waitGone("rewards", 60), "the rewards popup did not close");
        } else {
          d_.frames(5);
        }
        continue;
      }
      if (v.has("boardbonus")) {
        if (v.flag("boardbonus", "tappable")) {
          d_.tapOn("boardbonus");
          d_.frames(15);
        } else {
          d_.frames(5);
        }
        continue;
      }
      if (v.has("eliteseasonend")) {
        if (v.flag("eliteseasonend", "tappable")) d_.tapOn("eliteseasonend");
        d_.frames(5);
        continue;
      }
      if (v.has("money") || v.has("transition2") || v.has("transition")) {
        d_.frames(10);
        continue;
      }
      return;
    }
    throw BotFailure("a popup never went\n" + d_.scene());
  }

  void goTo(const std::string& target) {
    for (int guard = 0; guard < 6; ++guard) {
      settle();
      View v{d_.look()};
      const std::string now = v.screen();
      if (now == target) return;
      std::string button;
      if (target == screen::Room2_mainmenu)
        button = "homebutton";
      else if (target == screen::Room4_team)
        button = "teambutton";
      else if (target == screen::Room5_transfermarket)
        button = "transferbutton";
      else if (target == screen::Room_shopmain)
        button = "shopbutton";
      else if (target == screen::Room3_cupselect)
        button = "tournamentbutton";
      else if (target == screen::Room_shop2) {
        if (now != screen::Room_shopmain) {
          goTo(screen::Room_shopmain);
          continue;
        }
        button = "gotonutrition";
      } else {
        // A cup room: through the cup-select strip.
        if (now != screen::Room3_cupselect) {
          goTo(screen::Room3_cupselect);
          continue;
        }
        button = cupTileFor(target);
      }
      if (!v.has(button)) {
        if (v.has("closetournament")) {
          d_.tapOn("closetournament");
          waitLeave(now, 120, "the cup room's back button");
          continue;
        }
        throw BotFailure("no way from " + now + " to " + target + "\n" + d_.scene());
      }
      d_.tapOn(button);
      waitLeave(now, 240, "the " + button + " tap");
      d_.frames(10);
    }
    settle();
    need(View{d_.look()}.screen() == target, "could not reach " + target);
  }

  static std::string cupTileFor(const std::string& room) {
    for (int n = 1; n <= 11; ++n)
      if (room == screen::cupRoom(n)) return "tournament" + std::to_string(n);
    return "";
  }

  // --- one round: look after the club, then play the next match.
  void playRound() {
    goTo(screen::Room2_mainmenu);
    level_ = level();
    lookAfterStadium();
    keepBoostersStocked();
    shopForPlayers();
    arrangeSquad();
    playNextMatch();
  }

  // --- the stadium card on the home screen: upgrade when it opens and there is money to spare,
  // maintenance when the upkeep has worn down.
  void lookAfterStadium() {
    View v{d_.look()};
    const std::int64_t funds = v.profInt("funds");
    if (v.has("upgradestadium") && v.flag("upgradestadium", "tappable")) {
      const auto price = static_cast<std::int64_t>(v.number("upgradestadium", "price"));
      if (funds - price >= reserve() + price) {
        d_.tapOn("upgradestadium");
        d_.frames(20);
        ++figures_.upgrades;
        v = View{d_.look()};
      }
    }
    if (v.has("maintenancestadium")) {
      const double upkeep = v.number("stadium", "upkeep", 100);
      const auto price = static_cast<std::int64_t>(v.number("maintenancestadium", "price") * kMillion);
      const bool worn = upkeep <= 50 || (upkeep < 100 && funds > 20 * price + reserve());
      if (worn && funds - price >= reserve()) {
        d_.tapOn("maintenancestadium");
        d_.frames(20);
        ++figures_.upkeeps;
      }
    }
  }

  // What the manager keeps back for the boosters.
  std::int64_t reserve() {
    const int lvl = static_cast<int>(View{d_.last()}.profInt("managerlevel"));
    if (lvl < 2) return 0;
    if (lvl < 5) return 2 * kPackPrice;
    return 4 * kPackPrice;
  }

  // --- the nutrition screen's packs: lasagna before a match, drinks during one.
  void keepBoostersStocked() {
    View v{d_.look()};
    const bool lowPasta = v.profInt("lasagna") <= 1;
    const bool lowDrinks = v.profInt("drink") <= 1;
    if (!lowPasta && !lowDrinks) return;
    if (v.profInt("funds") < kPackPrice) return;
    goTo(screen::Room_shop2);
    for (int guard = 0; guard < 4; ++guard) {
      v = View{d_.look()};
      const std::int64_t funds = v.profInt("funds");
      std::string pack;
      if (v.profInt("lasagna") <= 1 && funds >= kPackPrice)
        pack = "buylasagna";
      else if (v.profInt("drink") <= 1 && funds >= kPackPrice)
        pack = "buydrink";
      if (pack.empty()) break;
      const std::int64_t before = funds;
      d_.tapOn(pack);
      d_.frames(10);
      need(View{d_.look()}.profInt("funds") == before - kPackPrice, "a pack was not paid for");
      ++figures_.packs;
    }
  }

  // --- the market: five offers and the two special offers; buy what makes the line-up
  // stronger, make room by selling the weakest bench player, wait for a refresh when the list has
  // nothing and there is money to spend.
  struct Offer {
    std::string kind;
    Player player;
    std::int64_t price = 0;
    double gain = 0;
  };

  void shopForPlayers() {
    const int lvl = level();
    if (lvl < 1) return;  // the first win comes with the squad the game gives
    if (cheapBenchWanted()) {
      fillBenchCheaply();
      return;
    }
    int refreshes = 0;
    for (int step = 0; step < 16; ++step) {
      goTo(screen::Room5_transfermarket);
      d_.frames(20);  // the stored list fills slot by slot
      View v{d_.look()};
      if (std::optional<Offer> offer = bestOffer(v)) {
        if (v.number("transfercontroller", "spots") < 1) {
          if (!sellWeakestBenchPlayer()) return;
          continue;  // back to the market with room
        }
        buy(*offer);
        continue;
      }
      // Nothing on the list helps.
      if (refreshes >= 2 || !worthRefresh(v)) return;
      // The market offers players from the squad's weakest rating up: bench players far below the
      // line-up keep the offers below it too.
      if (const int slot = benchSlotHoldingTheMarketDown(v)) {
        if (!sell(slot)) return;
        continue;
      }
      if (!v.flag("refreshtransfermarket", "clickable")) {
        // The refresh is hours away: the manager comes back later.
        d_.send("clock +10800");
        ++figures_.waits;
        d_.frames(70);
        v = View{d_.look()};
        if (!v.flag("refreshtransfermarket", "clickable")) return;
      }
      d_.tapOn("refreshtransfermarket");
      ++figures_.refreshes;
      ++refreshes;
      d_.frames(40);
    }
  }

  // The weakest counted rating of the best line-up.
  static int weakestStarter(const std::vector<Player>& squad) {
    const LineupPlan plan = bestLineup(squad);
    int weakest = 1000;
    for (int s = 1; s <= squadlayout::kLineup; ++s)
      if (plan.pick[static_cast<std::size_t>(s)] >= 0)
        weakest =
            std::min(weakest, squad[static_cast<std::size_t>(plan.pick[static_cast<std::size_t>(s)])].rating);
    return weakest;
  }

  // Whether new offers could help: money enough for a player better than the weakest in the line-up.
  bool worthRefresh(const View& v) {
    const int weakest = weakestStarter(squadOf(v));
    const std::int64_t price = static_cast<std::int64_t>((std::min(weakest, 120) + 3) * 1.05 * kMillion);
    return v.profInt("funds") - reserve() > price;
  }

  // A bench player well below the line-up's weakest (and so below what the market should offer);
  // 0 when none or when the squad cannot spare one.
  int benchSlotHoldingTheMarketDown(const View& v) {
    const std::vector<Player> squad = squadOf(v);
    if (squad.size() <= static_cast<std::size_t>(squadlayout::kLineup)) return 0;
    const int bar = std::min(weakestStarter(squad), 90) - 3;
    const int i = weakestBenchIndex(squad);
    const Player& p = squad[static_cast<std::size_t>(i)];
    return p.slot > squadlayout::kLineup && p.rating < bar ? p.slot : 0;
  }

  // In the top two elite divisions the opponents grow with the whole squad's average: the manager
  // keeps his bench cheap there, five copies of the market's special defender.
  bool cheapBenchWanted() const { return level_ >= 11 && seasonDiv_ <= 2; }

  void fillBenchCheaply() {
    for (int guard = 0; guard < 12; ++guard) {
      goTo(screen::Room5_transfermarket);
      d_.frames(20);
      View v{d_.look()};
      const json* special = nullptr;
      for (const json* c : v.all("transferplayerSpecial2")) special = c;
      if (!special) return;
      const int cheap = static_cast<int>((*special)["fields"].value("main", json(0)).get<double>());
      const auto price =
          static_cast<std::int64_t>((*special)["fields"].value("value", json(0)).get<double>());
      const std::vector<Player> squad = squadOf(v);
      const int i = weakestBenchIndex(squad);
      const Player& p = squad[static_cast<std::size_t>(i)];
      const bool benchFullOfCheap = squad.size() >= static_cast<std::size_t>(squadlayout::kSlots) &&
                                    (p.slot <= squadlayout::kLineup || p.rating <= cheap);
      // The dearest bench player goes first.
      int dearest = 0, dearestRating = cheap;
      for (const Player& q : squad)
        if (q.slot > squadlayout::kLineup && q.rating > dearestRating) {
          dearest = q.slot;
          dearestRating = q.rating;
        }
      if (dearest) {
        if (!sell(dearest)) return;
        continue;
      }
      if (benchFullOfCheap) return;
      if (v.number("transfercontroller", "spots") < 1 || v.profInt("funds") - reserve() < price) return;
      Offer o;
      o.kind = "transferplayerSpecial2";
      o.price = price;
      o.player.number = 204;
      buy(o);
    }
  }

  std::optional<Offer> bestOffer(const View& v) {
    const std::vector<Player> squad = squadOf(v);
    const double now = bestLineup(squad).sum;
    const std::int64_t spend = v.profInt("funds") - reserve();
    const bool full = squad.size() >= static_cast<std::size_t>(squadlayout::kSlots);
    std::optional<Offer> best;
    auto consider = [&](const std::string& kind, const json& f, bool special) {
      Offer o;
      o.kind = kind;
      o.player.number = f.value("number", json(0)).get<std::int64_t>();
      if (special) o.player.number = f.value("playernumber", json(0)).get<std::int64_t>();
      if (o.player.number <= 0) return;
      o.player.rating = static_cast<int>(f.value("main", json(0)).get<double>());
      const std::string t = f.value("type", std::string("E"));
      o.player.letter = t.empty() ? 'E' : t[0];
      o.player.slot = 99;
      o.price = static_cast<std::int64_t>(f.value("value", json(0)).get<double>());
      // A price equal to the funds does not buy on the market.
      if (o.price >= spend) return;
      std::vector<Player> after = squad;
      if (full) after.erase(after.begin() + weakestBenchIndex(squad));
      after.push_back(o.player);
      o.gain = bestLineup(after).sum - now;
      if (o.gain < 1) return;
      if (!best || o.gain > best->gain + 1e-9 ||
          (std::abs(o.gain - best->gain) < 1e-9 && o.price < best->price))
        best = o;
    };
    for (const char* k :
         {"transferplayer1", "transferplayer2", "transferplayer3", "transferplayer4", "transferplayer5"})
      if (const json* c = v.first(k); c && c->contains("fields")) consider(k, (*c)["fields"], false);
    for (const char* k : {"transferplayerSpecial", "transferplayerSpecial2"})
      if (const json* c = v.first(k); c && c->contains("fields")) consider(k, (*c)["fields"], true);
    return best;
  }

  // The bench player the best line-up needs least: the weakest one outside it.
  int weakestBenchIndex(const std::vector<Player>& squad) {
    const LineupPlan plan = bestLineup(squad);
    std::vector<bool> inLineup(squad.size(), false);
    for (int s = 1; s <= squadlayout::kLineup; ++s)
      if (plan.pick[static_cast<std::size_t>(s)] >= 0)
        inLineup[static_cast<std::size_t>(plan.pick[static_cast<std::size_t>(s)])] = true;
    int worst = -1;
    for (int i = 0; i < static_cast<int>(squad.size()); ++i)
      if (!inLineup[static_cast<std::size_t>(i)] &&
          (worst < 0 ||
           squad[static_cast<std::size_t>(i)].rating < squad[static_cast<std::size_t>(worst)].rating))
        worst = i;
    return worst < 0 ? 0 : worst;
  }

  void buy(const Offer& o) {
    const std::int64_t before = funds();
    const std::size_t players = squadOf(View{d_.last()}).size();
    const bool special = o.kind.rfind("transferplayerSpecial", 0) == 0;
    const std::string buyKind = special ? "buyspecial" : "buyplayer";
    // The second special card is a child of the first: its index among them is 1.
    if (o.kind == "transferplayerSpecial2")
      d_.tapOn("transferplayerSpecial", 1);
    else
      d_.tapOn(o.kind);
    waitFor(buyKind, 30, "the purchase popup of " + o.kind);
    d_.frames(2);
    d_.tapOn(buyKind);
    waitScreen(screen::Room4_team, 120, "after buying " + std::to_string(o.player.number));
    d_.frames(10);
    View v{d_.look()};
    need(v.profInt("funds") == before - o.price, "the price was not paid");
    need(squadOf(v).size() == players + 1, "the bought player is not in the squad");
    ++figures_.bought;
    arrangeSquad();
  }

  // Sells the weakest player outside the best line-up; false when the squad has no one to spare.
  bool sellWeakestBenchPlayer() {
    const std::vector<Player> squad = squadOf(View{d_.look()});
    const Player& p = squad[static_cast<std::size_t>(weakestBenchIndex(squad))];
    if (p.slot <= squadlayout::kLineup) return false;
    return sell(p.slot);
  }

  // Sells the player of a bench slot on the squad screen: his card's popup and its sell button.
  bool sell(int slot) {
    goTo(screen::Room4_team);
    d_.frames(10);
    View v{d_.look()};
    if (squadOf(v).size() <= static_cast<std::size_t>(squadlayout::kLineup)) return false;
    Player p;
    p.slot = slot;
    const std::int64_t before = v.profInt("funds");
    const json* place = v.first("position" + std::to_string(p.slot));
    need(place != nullptr, "no place of slot " + std::to_string(p.slot));
    d_.tap((*place)["x"].get<double>(), (*place)["y"].get<double>());
    waitFor("sellplayer", 30, "the card popup of slot " + std::to_string(p.slot));
    d_.frames(2);
    d_.tapOn("sellplayer");
    d_.frames(20);
    v = View{d_.look()};
    need(v.profInt("p" + std::to_string(p.slot) + "number") == 0, "the sold player is still there");
    need(v.profInt("funds") > before, "the sale paid nothing");
    ++figures_.sold;
    return true;
  }

  // --- the claim screen after a won final with a reward player.
  void claimRewardPlayers() {
    for (int guard = 0; guard < 4; ++guard) {
      View v{d_.look()};
      if (v.screen() != screen::Room6_claimplayerX) return;
      const json* card = nullptr;
      std::string kind;
      for (const char* k : {"transferplayer204", "transferplayer205", "transferplayer206"})
        if (const json* c = v.first(k); c && (*c)["fields"].value("clickable", false)) {
          card = c;
          kind = k;
          break;
        }
      if (!card) break;
      if (v.number("transfercontroller", "spots") < 1) break;
      d_.tapOn(kind);
      waitFor("buyplayerFREE", 30, "the claim popup");
      d_.frames(2);
      d_.tapOn("buyplayerFREE");
      waitScreen(screen::Room4_team, 120, "after the claim");
      ++figures_.claimed;
      d_.frames(10);
      arrangeSquad();
      return;
    }
    // Nothing to claim here (or no room): back to the menu.
    if (View{d_.look()}.screen() == screen::Room6_claimplayerX) {
      View v{d_.last()};
      if (v.has("closeclaimplayer"))
        d_.tapOn("closeclaimplayer");
      else
        d_.tapOn("homebutton");
      waitLeave(screen::Room6_claimplayerX, 240, "leaving the claim screen");
    }
  }

  // --- the squad screen: the best formation, then the best eleven by drag and drop.
  void arrangeSquad() {
    goTo(screen::Room4_team);
    d_.frames(10);
    arrangeHere();
  }

  // Arranges the line-up on the screen the squad stands on (the squad or the match-preparation screen).
  void arrangeHere() {
    View v{d_.look()};
    std::vector<Player> squad = squadOf(v);
    const LineupPlan plan = bestLineup(squad);
    const int formation = static_cast<int>(v.profInt("formation"));
    if (plan.sum <= currentSum(squad, formation) + 1e-9 && plan.formation == formation) return;
    if (plan.formation != formation) {
      static const char* const buttons[] = {"", "formationbutton352", "formationbutton541",
                                            "formationbutton442", "formationbutton"};
      const json* b = v.first(buttons[plan.formation]);
      need(b != nullptr, "no button for formation " + std::to_string(plan.formation));
      d_.tap((*b)["x"].get<double>(), (*b)["y"].get<double>());
      d_.frames(10);
      v = View{d_.look()};
      need(v.profInt("formation") == plan.formation, "the formation did not change");
    }
    // Swaps, slot by slot, the wanted player onto his place.
    for (int s = 1; s <= squadlayout::kLineup; ++s) {
      const Player& want = squad[static_cast<std::size_t>(plan.pick[static_cast<std::size_t>(s)])];
      v = View{d_.look()};
      std::vector<Player> now = squadOf(v);
      if (v.profInt("p" + std::to_string(s) + "number") == want.number) continue;
      // Where that player stands now (a copy of the same player will do as well).
      int from = 0;
      for (const Player& p : now)
        if (p.number == want.number && (p.slot > squadlayout::kLineup || p.slot > s)) {
          from = p.slot;
          break;
        }
      need(from != 0, "player " + std::to_string(want.number) + " is not in the squad");
      const json* a = v.first("position" + std::to_string(from));
      const json* b = v.first("position" + std::to_string(s));
      need(a && b, "no places for the swap");
      d_.drag((*a)["x"].get<double>(), (*a)["y"].get<double>(), (*b)["x"].get<double>(),
              (*b)["y"].get<double>());
      d_.frames(4);
      need(View{d_.look()}.profInt("p" + std::to_string(s) + "number") == want.number,
           "the drag from slot " + std::to_string(from) + " to " + std::to_string(s) + " did not swap");
    }
    d_.frames(5);
  }

  // --- the next match: the current cup's stage, the elite season, or a friendly when stuck.
  void playNextMatch() {
    View v{d_.look()};
    const int lvl = static_cast<int>(v.profInt("managerlevel"));
    if (needFriendly(v)) {
      playFriendly();
      return;
    }
    const int cup = lvl < 2 ? 1 : std::min(lvl, 11);
    const std::string room = screen::cupRoom(cup);
    goTo(room);
    d_.frames(20);
    v = View{d_.look()};
    if (v.screen() != room) throw BotFailure("the cup room " + room + " did not open\n" + d_.scene());
    if (v.profInt("cuplevel") != cup) {
      // Not entered yet: the entry button.
      waitFor("tournamentmanager", 60, "the entry button");
      d_.tapOn("tournamentmanager");
      d_.frames(30);
      settle();  // the board's letter
      v = View{d_.look()};
      need(v.profInt("cuplevel") == cup, "the cup was not entered");
    }
    if (cup == 11) {
      playSeasonMatch();
      return;
    }
    const int stage = static_cast<int>(v.profInt("cupstage"));
    const int matches = static_cast<int>(v.number("tourney1", "matches"));
    const std::string tile = "match" + std::to_string(stage);
    const bool final = stage == matches;
    // A won final may bring a reward player, who needs a free place to be claimed.
    if (final && squadOf(v).size() >= static_cast<std::size_t>(squadlayout::kSlots)) {
      if (sellWeakestBenchPlayer()) {
        goTo(room);
        d_.frames(20);
      }
    }
    if (stage == 1) cupAttempts_[cup]++;
    waitFor(tile, 60, "the stage tile");
    d_.tapOn(tile);
    MatchSeen m = playMatch(0);
    const bool won = m.goals1 > m.goals2 || (m.shootout && m.wonShootout);
    if (final && won) cupWon(cup);
  }

  // A friendly pays a small bonus: when the funds will not stretch to the boosters and the fitness
  // is low, the weaker opponent's win bonus restocks them.
  bool needFriendly(const View& v) {
    const std::int64_t funds = v.profInt("funds");
    return funds < kPackPrice && v.profInt("lasagna") == 0 && v.prof("fitness") < 60 &&
           figures_.friendlies < 200;
  }

  void playFriendly() {
    goTo(screen::Room3_cupselect);
    d_.frames(20);
    d_.tapOn("matchfriendly2");  // the weaker opponent
    playMatch(1);
    ++figures_.friendlies;
  }

  void playSeasonMatch() {
    View v{d_.look()};
    waitFor("matchseasons", 60, "the season panel");
    if (v.number("matchseasons", "matches") >= 8) {
      settle();
      d_.tapOn("matchseasons");  // the next season
      d_.frames(40);
      settle();
      v = View{d_.look()};
    }
    seasonDiv_ = static_cast<int>(v.number("matchseasons", "currentdiv", 5));
    d_.tapOn("matchseasons");
    playMatch(2);
    d_.frames(30);
    settle();
    v = View{d_.look()};
    if (v.screen() == screen::Room3_cup11 && v.number("matchseasons", "matches") >= 8) {
      const int div = static_cast<int>(v.number("matchseasons", "currentdiv"));
      const int points = static_cast<int>(v.number("matchseasons", "points"));
      const int promo = static_cast<int>(v.number("matchseasons", "promo"));
      std::ostringstream line;
      line << "season " << v.number("matchseasons", "seasoncount") << " in division " << div << ": " << points
           << " of " << promo << " points";
      d_.note(line.str());
      std::cout << "[career] " << line.str() << " (" << figures_.matches << " matches, "
                << oneDecimal(wallSeconds()) << " s)" << std::endl;
      if (v.profInt("ec") == 1) titleWon_ = true;
      // The division of the next season.
      seasonDiv_ = std::clamp(points >= promo ? div - 1 : div + 1, 1, 5);
    }
  }

  // --- one match from the launcher's tap to the room it returns to.
  // `type`: 0 cup, 1 friendly, 2 elite season match.
  MatchSeen playMatch(int type) {
    MatchSeen m;
    waitScreen(screen::Room4_team_matchprep, 200, "the match launcher");
    waitFor("runsim", 30, "the match controller");
    d_.frames(5);
    const std::int64_t startFrame = View{d_.look()}.frame();
    const auto startWall = Clock::now();
    const double startPlay = d_.playSeconds();
    arrangeHere();
    prepareHalf(true);
    d_.tapOn("runsim");
    d_.frames(2);
    need(View{d_.look()}.number("runsim", "staat") == 1, "PLAY did not start the opponent search");
    waitFor("scoreboard", 1000, "the first half");
    watchHalf();
    // Half time: the board, then the break on the preparation screen.
    d_.frames(3);
    d_.tapOn("scoreboard");
    need(d_.waitGone("scoreboard", 30), "the half-time board did not close");
    d_.frames(5);
    prepareHalf(false);
    d_.tapOn("runsim");
    waitFor("scoreboard", 60, "the second half");
    d_.frames(2);
    View v{d_.look()};
    m.goals1 = static_cast<int>(v.number("scoreboard", "team1goals"));
    m.goals2 = static_cast<int>(v.number("scoreboard", "team2goals"));
    watchHalf();
    d_.frames(3);
    if (type == 0 && m.goals1 == m.goals2) {
      m.shootout = true;
      d_.tapOn("scoreboard");  // to penalties
      waitFor("tiebreak", 30, "the shoot-out");
      need(d_.waitGone("tiebreak", 20000), "the shoot-out never ended");
      d_.frames(5);
      v = View{d_.look()};
      m.wonShootout = v.number("scoreboard", "team1goals") > v.number("scoreboard", "team2goals");
      ++figures_.shootouts;
    }
    d_.tapOn("scoreboard");  // leave the match
    waitLeave(screen::Room4_team_matchprep, 300, "leaving the match");
    m.frames = View{d_.last()}.frame() - startFrame;
    m.seconds = std::chrono::duration<double>(Clock::now() - startWall).count();
    m.playSeconds = d_.playSeconds() - startPlay;
    figures_.matchFrames += m.frames;
    figures_.matchSeconds += m.seconds;
    figures_.matchPlaySeconds += m.playSeconds;
    ++figures_.matches;
    if (m.goals1 > m.goals2) {
      ++figures_.wins;
    } else if (m.goals1 < m.goals2) {
      ++figures_.losses;
    } else {
      ++figures_.draws;
    }
    d_.frames(20);
    settle();
    checkCounters();
    // The first win of the career raises the career level from 0 to 1.
    if (figures_.wins == 1 && m.goals1 > m.goals2)
      need(View{d_.look()}.profInt("managerlevel") >= 1, "the first win left the career level at 0");
    return m;
  }

  // Before a half: the line-up, the doctor, a team talk and the tactic for the match as it stands.
  void prepareHalf(bool first) {
    View v{d_.look()};
    const double oppFitness = v.number("opponent", "fitness", 90);
    const double oppStrength = v.number("opponent", "lineupavg");
    // The doctor: above the opponent's fitness gives a bonus, below 55 costs one.
    for (int dose = 0; dose < (first ? 1 : 3); ++dose) {
      v = View{d_.look()};
      const double fitness = v.prof("fitness");
      const std::int64_t stock = v.profInt(first ? "lasagna" : "drink");
      if (stock <= 0 || fitness >= 100 || (fitness > oppFitness && fitness >= 55)) break;
      d_.tapOn("doctor");
      d_.frames(5);
      need(View{d_.look()}.profInt(first ? "lasagna" : "drink") == stock - 1, "the doctor spent nothing");
      ++(first ? figures_.lasagnas : figures_.drinks);
    }
    if (!first) substitute();
    // A team talk while the morale can still rise (free once per break).
    v = View{d_.look()};
    if (v.prof("morale") < 100 && v.glob("talk") == 0) {
      d_.tapOn("coach");
      if (d_.waitFor("teamtalk", 10)) {
        d_.frames(2);
        d_.tapOn("teamtalk");
        need(d_.waitGone("teamtalk", kTalkFrames + 30), "the team talk never ended");
        ++figures_.talks;
        d_.frames(2);
      }
    }
    // The tactic: attacking when clearly stronger, defensive when clearly weaker, the bus when
    // far weaker; at half time a one-goal lead against a stronger side is defended with the bus,
    // a deficit against one chased with kamikaze.
    v = View{d_.look()};
    const double boost = v.glob("stadiumboost");
    const double diff = v.prof("lineupavg") * (100 + boost) / 100 - oppStrength;
    int tactic = diff >= 3 ? 3 : diff <= -12 ? 4 : diff <= -3 ? 1 : 2;
    if (!first) {
      const int lead = static_cast<int>(v.number("runsim", "team1goals") - v.number("runsim", "team2goals"));
      if (lead == 1 && diff < 0)
        tactic = 4;
      else if (lead < 0 && diff < -3)
        tactic = 5;
    }
    setTactic(tactic);
    ++figures_.tactics[static_cast<std::size_t>(tactic)];
  }

  void setTactic(int tactic) {
    View v{d_.look()};
    const json* s = v.first("slider");
    need(s != nullptr, "no tactic slider");
    const double x = (*s)["x"].get<double>(), y = (*s)["y"].get<double>();
    const int base = tactic == 4 ? 1 : tactic == 5 ? 3 : tactic;
    const int now = static_cast<int>(v.profInt("tactic"));
    if (now != tactic) {
      if (now != base) {
        const double stop = base == 1 ? x - 150 : base == 3 ? x + 150 : x;
        d_.tap(stop, y);
        d_.frames(3);
      }
      if (tactic == 4) d_.tapOn("parkbus");
      if (tactic == 5) d_.tapOn("kamikaze");
      d_.frames(3);
    }
    need(View{d_.look()}.profInt("tactic") == tactic,
         "the tactic " + std::to_string(tactic) + " did not take");
  }

  // At half time a tired side is freshened by a substitute who costs little strength: the best
  // bench player of a letter for the weakest starter of that letter.
  void substitute() {
    View v{d_.look()};
    if (v.prof("fitness") >= 55 && v.prof("fitness") > v.number("opponent", "fitness", 90)) return;
    const std::vector<Player> squad = squadOf(v);
    const int formation = static_cast<int>(v.profInt("formation"));
    const Player* in = nullptr;
    const Player* out = nullptr;
    for (const Player& b : squad) {
      if (b.slot <= squadlayout::kLineup) continue;
      for (const Player& s : squad) {
        if (s.slot > squadlayout::kLineup || s.slot == 1 || rowOf(formation, s.slot) != b.letter ||
            s.letter != b.letter)
          continue;
        if (s.rating - b.rating > 11) continue;  // at most one point of team strength
        if (!in || b.rating - s.rating > in->rating - out->rating) {
          in = &b;
          out = &s;
        }
      }
    }
    if (!in) return;
    const json* a = v.first("position" + std::to_string(in->slot));
    const json* b = v.first("position" + std::to_string(out->slot));
    if (!a || !b) return;
    const double before = v.prof("fitness");
    d_.drag((*a)["x"].get<double>(), (*a)["y"].get<double>(), (*b)["x"].get<double>(),
            (*b)["y"].get<double>());
    d_.frames(4);
    if (View{d_.look()}.prof("fitness") > before) ++figures_.subs;
  }

  // A half played back: the coach boost once it is charged, the water-bottle gift when one
  // drops, then the rest skipped.
  void watchHalf() {
    // With the drinks running low the second half is watched to its end for a water-bottle gift.
    const bool second = View{d_.look()}.number("scoreboard", "halves", 1) == 0;
    const bool forGift = second && View{d_.last()}.profInt("drink") <= 2;
    for (int guard = 0; guard < 400; ++guard) {
      View v{d_.look()};
      if (!v.has("scoreboard")) throw BotFailure("the half's board went away\n" + d_.scene());
      if (!v.flag("scoreboard", "matchexperience")) return;
      if (const json* s = v.first("special"); s && !(*s)["fields"].value("tapped", true)) {
        d_.tapOn("special");
        ++figures_.gifts;
        d_.frames(2);
        continue;
      }
      if (v.has("matchboost") && !v.flag("matchboost", "clicked")) {
        if (v.flag("matchboost", "clickable")) {
          d_.tapOn("matchboost");
          ++figures_.boosts;
          d_.frames(2);
          continue;
        }
        d_.waitFor("matchboost", "clickable", "true", 600);
        continue;
      }
      if (forGift) {
        d_.frames(300);
        continue;
      }
      d_.tapOn("scoreboard");  // skip to the board
      d_.frames(2);
    }
    throw BotFailure("a half never ended\n" + d_.scene());
  }

  // --- the checks.
  void checkCounters() {
    View v{d_.look()};
    const std::int64_t won = v.profInt("won"), lost = v.profInt("lost"), draws = v.profInt("draws");
    if (won + lost + draws != figures_.matches || won != figures_.wins || lost != figures_.losses ||
        draws != figures_.draws || v.profInt("totalplayed") != figures_.matches) {
      std::ostringstream o;
      o << "the counters do not add up: won " << won << " lost " << lost << " draws " << draws
        << " totalplayed " << v.profInt("totalplayed") << ", the bot played " << figures_.matches << " ("
        << figures_.wins << " won, " << figures_.losses << " lost, " << figures_.draws << " drawn)";
      throw BotFailure(o.str() + "\n" + d_.scene());
    }
  }

  void cupWon(int cup) {
    settle();
    ++cupsWon_;
    View v{d_.look()};
    const int lvl = static_cast<int>(v.profInt("managerlevel"));
    if (lvl != cup + 1)
      throw BotFailure("after the final of cup " + std::to_string(cup) + " the career level is " +
                       std::to_string(lvl));
    checkCounters();
    checkHeader();
    // Every screen the bot came to has been left again (the one it stands on is left next).
    for (const std::string& s : seen_)
      if (s != screenNow_ && !left_.count(s)) throw BotFailure("the screen " + s + " was never left");
    std::ostringstream line;
    line << "cup " << cup << " won: career level " << lvl << ", " << figures_.matches << " matches, funds "
         << v.profInt("funds") / kMillion << "M, line-up " << oneDecimal(v.prof("lineupavg")) << ", "
         << cupAttempts_[cup] << (cupAttempts_[cup] == 1 ? " attempt" : " attempts") << ", "
         << oneDecimal(wallSeconds()) << " s;" << squadText(squadOf(v));
    d_.note(line.str());
    std::cout << "[career] " << line.str() << std::endl;
  }

  // The header shows the club's funds (whole millions only from 1000 million up).
  void checkHeader() {
    settle();  // no money flight under way
    View v{d_.look()};
    if (!v.has("managerbutton")) return;
    const double shown = v.number("managerbutton", "funds"), funds = v.prof("funds");
    const double slack = funds > 999999999.0 ? kMillion / 2.0 : 0.5;
    need(std::abs(shown - funds) <= slack,
         "the header shows " + Driver::num(shown) + " for funds of " + Driver::num(funds));
  }

  void finalChecks() {
    checkHeader();
    checkCounters();
    for (const std::string& s : seen_)
      if (s != screenNow_ && !left_.count(s)) throw BotFailure("the screen " + s + " was never left");
  }

  Driver d_;
  CareerPlan plan_;
  Figures figures_;
  Clock::time_point started_;
  int cupsWon_ = 0;
  bool titleWon_ = false;
  int seasonDiv_ = 5;
  int level_ = 0;
  std::map<int, int> cupAttempts_;  // times stage 1 of a cup was played
  std::string screenNow_;
  std::set<std::string> seen_, left_;
};

CareerPlan planFromEnvironment() {
  CareerPlan plan;
  if (const char* seed = std::getenv("TOVIK_CAREER_SEED")) plan.seed = std::strtoull(seed, nullptr, 10);
  const char* form = std::getenv("TOVIK_CAREER");
  if (form && std::string(form) == "full") {
    plan.cups = 10;
    plan.title = true;
  } else {
    plan.cups = 3;
  }
  return plan;
}

TEST(CareerRun, AFreshSaveClimbsTheLadderThroughTheDriverAlone) {
  const CareerPlan plan = planFromEnvironment();
  TestWorldOptions o;
  o.seed = plan.seed;
  TestWorld tw(o);
  Manager manager(tw, plan);
  std::ofstream script;
  if (const char* file = std::getenv("TOVIK_CAREER_SCRIPT")) {
    script.open(file);
    manager.recordTo(&script);
  }
  try {
    manager.run();
  } catch (const BotFailure& e) {
    FAIL() << e.what() << "\nafter " << manager.figures().matches << " matches";
  }
  const Figures& f = manager.figures();
  const double gameSeconds = static_cast<double>(f.matchFrames) / 60.0;
  std::cout << "[career] " << (plan.title ? "whole career" : "fast form") << ": " << manager.cupsWon()
            << " cups" << (manager.titleWon() ? " and the elite title" : "") << " in " << f.matches
            << " matches (" << f.wins << " won, " << f.draws << " drawn, " << f.losses << " lost, "
            << f.shootouts << " shoot-outs, " << f.friendlies << " friendlies), "
            << oneDecimal(manager.wallSeconds()) << " s wall time\n"
            << "[career] bought " << f.bought << ", sold " << f.sold << ", claimed " << f.claimed
            << ", packs " << f.packs << ", lasagnas " << f.lasagnas << ", drinks " << f.drinks << ", talks "
            << f.talks << ", coach boosts " << f.boosts << ", gifts " << f.gifts << ", substitutions "
            << f.subs << ", market refreshes " << f.refreshes << " (" << f.waits << " after waiting)"
            << ", stadium upkeep " << f.upkeeps << ", upgrades " << f.upgrades << "\n"
            << "[career] halves played defensive " << f.tactics[1] << ", balanced " << f.tactics[2]
            << ", attacking " << f.tactics[3] << ", park the bus " << f.tactics[4] << ", kamikaze "
            << f.tactics[5] << "\n"
            << "[career] funds at the end " << manager.funds() << ", lowest " << f.lowestFunds << "\n"
            << "[career] screens seen and left again:" <<
      [&] {
        std::string list;
        for (const std::string& sc : manager.screensSeen()) list += " " + sc;
        return list;
      }() << "\n"
            << "[career] matches: " << oneDecimal(gameSeconds) << " s of play (at 60 frames a second) in "
            << oneDecimal(f.matchSeconds) << " s with the bot's reading, "
            << oneDecimal(gameSeconds / std::max(f.matchSeconds, 1e-9)) << " times real time; the game alone "
            << oneDecimal(f.matchPlaySeconds) << " s, "
            << oneDecimal(gameSeconds / std::max(f.matchPlaySeconds, 1e-9)) << " times real time"
            << std::endl;
  EXPECT_GE(manager.cupsWon(), plan.cups);
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
  // Unoptimised and sanitized builds only print it.
  EXPECT_GE(gameSeconds / f.matchPlaySeconds, 200)
      << "a headless match should run 200 times faster than real time";
#endif
  if (plan.title) {
    EXPECT_TRUE(manager.titleWon());
  }
  EXPECT_GE(f.lowestFunds, 0);
}

}  // namespace
}  // namespace tovik::test
