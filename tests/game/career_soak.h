#pragma once
// Random play for the whole-game soak and kill tests. A Player's thumb taps what is shown, taps
// anywhere, drags, types and waits; `randomStep` makes one such move. A CareerSoak plays a career
// that way, aiming mostly at what leads on (into a cup, onto PLAY, through the boards, the
// shoot-out, the rewards popup and the claim, the market's offers), and kills the game at random
// moments: at a frame's end, or at one of its writes or inside it, as a killed process would leave
// the save folder. After every step and every new start it holds the stored career to the rules of
// tests/game/career_ledger.h, and it counts what it went through.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "career_ledger.h"
#include "competitions/kinds.h"
#include "game/global_keys.h"
#include "game/screens.h"
#include "market/claim_queue.h"
#include "market/kinds.h"
#include "market/market_buy_button.h"
#include "market/rewards.h"
#include "match/booking_fixture.h"
#include "match/kinds.h"
#include "match/match_setup.h"
#include "match/opponent.h"
#include "match/runsim.h"
#include "match/scoreboard.h"
#include "match/tiebreak.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "squad/playercard.h"
#include "squad/position.h"
#include "support/test_world.h"

namespace tovik::test::soak {

// The world's screens a player can reach: every one of them.
inline std::set<std::string> reachableScreens(const World& w) {
  const std::vector<std::string> names = w.screenNames();
  return {names.begin(), names.end()};
}

// Every screen a player can reach, in the order of their names (a test holds it to the world's list).
inline const std::vector<std::string>& everyScreen() {
  static const std::vector<std::string> screens = {
      screen::Room0_loadscreen, screen::Room1_startup,   screen::Room2_mainmenu, screen::Room2_tutorial,
      screen::Room2_tutorial2,
      screen::Room3_cup,        screen::Room3_cup10,     screen::Room3_cup11,    screen::Room3_cup2,
      screen::Room3_cup3,       screen::Room3_cup4,      screen::Room3_cup5,     screen::Room3_cup6,
      screen::Room3_cup7,       screen::Room3_cup8,      screen::Room3_cup9,     screen::Room3_cupselect,
      screen::Room4_team,       screen::Room4_team_matchprep, screen::Room5_transfermarket,
      screen::Room6_claimplayerX, screen::Room_shop2,    screen::Room_shopmain,  screen::room0_gdpr};
  return screens;
}

// Goes from home to a screen as its way in would: the match preparation through a cup stage's
// set-up, the claim screen with a reward player queued as a won final queues him.
inline void enterFromHome(TestWorld& tw, const std::string& name) {
  if (name == screen::Room4_team_matchprep) {
    MatchSetup setup;
    setup.opponentStrength = 10;
    setup.matchreward = 6500000;
    setup.cupstage = 1;
    fillMatchSetup(tw.world(), setup);
  }
  if (name == screen::Room6_claimplayerX) queueRewardPlayer(tw.world(), 204);
  tw.world().gotoScreen(name);
}

// What a player's thumb does next, drawn from the case's own generator (not the game's).
class Player {
 public:
  explicit Player(std::uint64_t seed) : rng_(seed) {}
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  bool chance(double p) { return real(0, 1) < p; }
  Point anywhere() { return {real(0, 1750), real(0, 1000)}; }
  std::string name() {
    static const std::vector<std::string> bits = {"Bo",     "Kri",    "zz", " ",
                                                  "\u00e9", "\u4e2d", "\"", "\\",
                                                  "99",     "Tovik",  "\n", "ABCDEFGHIJKLMNOPQRSTUV"};
    std::string s;
    for (int i = pick(0, 4); i > 0; --i)
      s += bits[static_cast<std::size_t>(pick(0, static_cast<int>(bits.size()) - 1))];
    return s;
  }

 private:
  std::mt19937_64 rng_;
};

// What stands on the screen, for a failure message.
inline std::string scene(TestWorld& tw) {
  std::string s = tw.currentScreen() + ", popup " + std::to_string(tw.globals().num("popup")) + ":";
  for (Component* c : tw.world().components()) s += " " + c->kind() + (c->active() ? "" : "(suspended)");
  return s;
}

// Takes the game home as a player would, from wherever it stands: closes what is open, goes
// through the start-up (consent, a shirt colour, the title) or taps the menu's home button. A
// match under way has no menu: it is played on (PLAY for the next half, the board's taps to skip
// and close, the rewards popup after a win) until it is left.
inline bool reachHome(TestWorld& tw) {
  const char* const ways[] = {"closemanagername",   "closeplayercard", "closeplayerbuy", "closespecialbuy",
                              "closeplayerbuyFREE", "exittalk",        "eliteseasonend", "boardbonus",
                              "popuphelp",          "matchdaypopup",   "gdprscreen_1",   "tutorialgreen",
                              "logo",               "tutorialhome",    "rewards",        "homebutton",
                              "closeclaimplayer",   "scoreboard",      "runsim"};
  for (int guard = 0; guard < 120; ++guard) {
    if (tw.currentScreen() == screen::Room2_mainmenu) return true;
    tw.run(60);  // lets a screen finish appearing (the colours show late, the menu fades in)
    for (const char* kind : ways)
      if (tw.tapOn(kind)) break;
    tw.run(30);
  }
  return tw.currentScreen() == screen::Room2_mainmenu;
}

// How a thumb chooses what to tap: anything alike, or as a player who wants to get on with the
// career, or one in a hurry to play cup matches (who skips the halves and leaves the friendlies).
enum class Aim { none, career, cupMatches };

// How much a thumb aims at a component. Getting on with the career: a waiting claim most, then
// what leads into a match and through it (the board's skip less than its close, so that halves are
// watched too), the match's own tools, the market's offers and the menu's ways some, the rest a
// little. In a hurry for cup matches: the skip as much as the close, the friendlies a little.
inline int aim(const Component& c, Aim how) {
  if (how == Aim::none) return 1;
  static const std::set<std::string> leads = {"gdprscreen_1",
                                              "tutorialblue",
                                              "tutorialgreen",
                                              "tutorialred",
                                              "logo",
                                              kind::currentplay,
                                              kind::gototournament,
                                              kind::tournamentmanager,
                                              kind::matchseasons,
                                              kind::eliteseasonend,
                                              kind::boardbonus,
                                              kind::runsim,
                                              kind::rewards,
                                              kind::switchdata,
                                              kind::buyplayer};
  // The claim screen is reached only from the rewards popup of a won final: once there, a player
  // claims.
  static const std::set<std::string> claims = {kind::transferplayer204, kind::transferplayer205,
                                               kind::transferplayer206, kind::buyplayerFREE};
  static const std::set<std::string> tools = {
      kind::coach,      kind::exittalk,      kind::doctor,        kind::parkbus,         kind::kamikaze,
      kind::slider,     kind::fieldrunner,   kind::fieldflyer,    kind::fieldrunnersmal, kind::special,
      kind::matchboost, kind::clickmatchday, kind::matchdaypopup, "tournamentbutton",    "closeplayercard"};
  const std::string& k = c.kind();
  if (k == kind::scoreboard) {
    const auto* board = dynamic_cast<const Scoreboard*>(&c);
    return board && (board->shown || how == Aim::cupMatches) ? 30 : 2;
  }
  if (claims.count(k)) return 100;
  if (leads.count(k)) return 30;
  for (const char* tile : kind::matchTile)
    if (k == tile) return 30;
  for (const char* tile : kind::tournamentTile)
    if (k == tile) return 4;
  for (const char* offer : kind::transferplayer)
    if (k == offer) return 3;
  if (k == kind::matchfriendly || k == kind::matchfriendly1 || k == kind::matchfriendly2)
    return how == Aim::cupMatches ? 1 : 30;
  return tools.count(k) ? 3 : 1;
}

// One move of the thumb: typing into an open entry, a tap on something shown (aimed as `how`
// says), a tap anywhere, a held press dragged somewhere, a wait, a jump of the clock, or (when
// `restarts`) a new run. What it did goes to `note`.
struct Move {
  int frames = 0;
  bool touched = false;  // a tap or a drag
  bool restart = false;  // the thumb asked for a new run (not yet made)
  std::string tappedKind;
};

template <class Note>
Move randomStep(TestWorld& tw, Player& thumb, Aim how, bool restarts, Note&& note) {
  Move m;
  const int roll = thumb.pick(0, 999);
  if (tw.device().textInputActive() && roll < 300) {
    const std::string typed = thumb.name();
    note("type " + std::to_string(typed.size()) + " bytes");
    tw.device().typeText(typed);
    if (thumb.pick(0, 3) == 0) tw.device().backspace();
    if (thumb.pick(0, 1) == 0) tw.device().pressEnter();
    tw.run(1);
    m.frames = 1;
  } else if (roll < 450) {
    std::vector<Component*> live;
    std::vector<int> weights;
    for (Component* comp : tw.world().components())
      if (comp->active()) {
        live.push_back(comp);
        weights.push_back(aim(*comp, how));
      }
    if (live.empty()) {
      tw.run(1);
      m.frames = 1;
      return m;
    }
    int total = 0;
    for (int w : weights) total += w;
    int at = thumb.pick(0, total - 1);
    std::size_t i = 0;
    while (at >= weights[i]) at -= weights[i++];
    Component* target = live[i];
    Point p = target->hitCentre();
    note("tap-on " + target->kind());
    m.tappedKind = target->kind();
    tw.tap(p.x, p.y);
    m.frames = 1;
    m.touched = true;
  } else if (roll < 600) {
    Point p = thumb.anywhere();
    note("tap " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)));
    tw.tap(p.x, p.y);
    m.frames = 1;
    m.touched = true;
  } else if (roll < 750) {
    // A held press, from something shown or anywhere, dragged somewhere else.
    Point from = thumb.anywhere();
    auto comps = tw.world().components();
    if (!comps.empty() && thumb.pick(0, 1) == 0)
      from = comps[static_cast<std::size_t>(thumb.pick(0, static_cast<int>(comps.size()) - 1))]->hitCentre();
    Point to = thumb.anywhere();
    const int hold = thumb.pick(0, 30);
    const int steps = thumb.pick(1, 8);
    note("drag from " + std::to_string(int(from.x)) + " " + std::to_string(int(from.y)) + " held " +
         std::to_string(hold) + " to " + std::to_string(int(to.x)) + " " + std::to_string(int(to.y)) +
         " in " + std::to_string(steps));
    tw.drag(from, to, hold, steps);
    m.frames = hold + steps + 2;
    m.touched = true;
  } else if (roll < 985 || (!restarts && roll >= 993)) {
    m.frames = thumb.pick(1, 90);
    tw.run(m.frames);
  } else if (roll < 993) {
    const double jump = thumb.pick(0, 3) == 0 ? thumb.real(-3600, 0) : thumb.real(0, 3 * 86400);
    note("clock " + std::to_string(int(jump)));
    tw.clock().advance(jump);
    tw.run(1);
    m.frames = 1;
  } else {
    note("restart");
    m.restart = true;
  }
  return m;
}

// Empty when the scene is one a player can go on from: it is a screen a player reaches, and what
// is suspended waits for an open popup or name entry to resume it, for the kick-off that ends the
// opponent search, for a half's board (its tap or the half-time clock), for a team talk's end or
// for the shoot-out; with none of them the player could never get it back.
inline std::string sceneFault(TestWorld& tw, const std::set<std::string>& screens) {
  if (!screens.count(tw.currentScreen())) return "on " + tw.currentScreen() + ", which no player reaches";
  const Runsim* match = tw.first<Runsim>();
  const bool searching = match && match->staat != 0;
  for (const char* waits : {"closemanagername", "closeplayercard", "closeplayerbuy", "closespecialbuy",
                            "scoreboard", "teamtalk", "closeplayerbuyFREE", "tiebreak"})
    if (tw.first(waits)) return "";
  if (searching) return "";
  for (Component* comp : tw.world().components())
    if (!comp->active()) return comp->kind() + " left suspended: " + scene(tw);
  return "";
}

// ------------------------------------------------------------------ a career under random play

struct SoakOptions {
  std::uint64_t seed = 1;
  int frames = 20000;
  bool writeKills = false;  // kills at or inside a write, besides those at a frame's end
  // The shares of matches played against an opponent made weak, and against one made as strong
  // as the club (level matches, and so shoot-outs, come often then); the rest keep the strength
  // their competition gave them.
  double weakOpponents = 0.55, levelOpponents = 0.3;
  Aim aim = Aim::career;
  // What the play must have gone through: moments of momentOf, "rewards shown", "team talk" and
  // "statistics toggle", screens, kinds tapped on, and "kill during " a moment. Past `frames` it
  // plays on until it has, for at most `most` frames in all.
  std::vector<std::string> mustSee;
  int most = 0;
};

// The moment of the game a kill falls in.
inline std::string momentOf(World& w) {
  if (w.first<Tiebreak>()) return "shoot-out";
  const Runsim* match = w.first<Runsim>();
  if (match && match->halves == 0) return "booking";  // the second half simulated, its result being booked
  if (match && match->staat == 1) return "search";
  // The first half is simulated and its mark written at the end of the reveal.
  if (match && match->staat == 2) return match->halves < 2 ? "kick-off" : "reveal";
  if (const Scoreboard* b = w.first<Scoreboard>())
    return !b->shown ? "playback" : b->halves == 0 ? "full-time board" : "half-time board";
  if (match && match->halves == 1) return "half time";
  if (w.exists(kind::buyplayerFREE)) return "claim";
  if (w.exists(kind::buyplayer) || w.exists(kind::buyspecial)) return "purchase";
  if (w.exists(kind::rewards)) return "rewards popup";
  const std::string s = w.currentScreen();
  if (s == screen::Room0_loadscreen || s == screen::Room1_startup || s == screen::room0_gdpr)
    return "start-up";
  return "elsewhere";
}

// What a soak went through, for its report.
struct Figures {
  std::uint64_t frames = 0;
  int steps = 0, restarts = 0, frameKills = 0, writeKills = 0, cutWrites = 0, forfeits = 0;
  int matchesStarted = 0, matchesBooked = 0, bookedTwice = 0;
  int purchases = 0, claims = 0;
  std::map<std::string, int> killedDuring;
  std::set<std::string> screens, moments, tapped;

  std::string summary(const std::string& name, double seconds) const {
    std::ostringstream o;
    o << name << ": " << frames << " frames, " << steps << " steps, " << restarts << " restarts ("
      << frameKills << " kills at a frame's end, " << writeKills << " at a write, " << cutWrites
      << " inside one), " << forfeits << " forfeits, " << matchesStarted << " matches started, "
      << matchesBooked << " booked (" << bookedTwice << " more than once, a forfeit on top), " << purchases
      << " purchases, " << claims << " claims, " << seconds << " s; kills during:";
    for (const auto& [moment, n] : killedDuring) o << " " << moment << " " << n;
    return o.str();
  }
};

// A career under random play in one test world. Each step: the opponent of a match about to kick
// off shaped, maybe a kill armed or made, one move of the thumb (or the mending of a line-up), then
// the checks: the scene, the buy and claim buttons against the squad, and a reading of the stored
// career against the last one. A kill's files are put back as it left them and the game started
// again on them; the start is checked against the forfeit rule.
class CareerSoak {
 public:
  CareerSoak(TestWorld& tw, SoakOptions opt)
      : tw_(tw), opt_(opt), thumb_(opt.seed * 7919 + 1), screens_(reachableScreens(tw.world())) {
    database_ = static_cast<std::int64_t>(tw.storage().readCsv("players.csv").value_or(CsvGrid{}).size());
    watchWrites();
    last_ = read();
  }

  const Figures& figures() const { return fig_; }
  const std::string& trail() const { return trail_; }

  // Plays for a number of frames, and on until it has seen what it must; a broken rule fails the
  // test at once (with the last moves).
  void play() {
    auto seenAll = [&] { return unseen().empty(); };
    while (fig_.frames < static_cast<std::uint64_t>(opt_.frames) ||
           (!seenAll() && fig_.frames < static_cast<std::uint64_t>(opt_.most))) {
      step();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  // What of `mustSee` play never went through.
  std::vector<std::string> unseen() const {
    std::vector<std::string> out;
    for (const std::string& m : opt_.mustSee) {
      const bool kill = m.starts_with("kill during ");
      const bool seen = kill ? fig_.killedDuring.count(m.substr(12)) != 0
                             : fig_.moments.count(m) || fig_.screens.count(m) || fig_.tapped.count(m);
      if (!seen) out.push_back(m);
    }
    return out;
  }

 private:
  void note(const std::string& what) {
    trail_ += tw_.currentScreen() + ": " + what + "\n";
    if (trail_.size() > 4000) trail_.erase(0, trail_.size() - 4000);
  }

  // The stored career now; read again only when something was written since the last reading.
  ledger::Ledger read() {
    if (writes_ != readAtWrites_ || !cached_) {
      cached_ = ledger::ledgerOf(tw_.saveDir());
      readAtWrites_ = writes_;
    }
    return *cached_;
  }

  std::int64_t pay() const {
    return tw_.globals().integer(global::matchreward) + tw_.globals().integer(global::bigprize);
  }

  // Every write of the run's storage is counted; an armed kill fires at its write, or cuts the
  // write after it half-way, and keeps the folder as the kill left it.
  void watchWrites() {
    Storage& st = tw_.storage();
    cached_.reset();
    st.setWriteObserver([this, &st](const std::string& file, bool) {
      ++writes_;
      if (!armed_ || killed_) return;
      if (--armed_->countdown > 0) return;
      if (armed_->inside && !armed_->cutting) {
        armed_->cutting = true;
        armed_->countdown = 1;
        st.failNextWriteAfter(armed_->cutBytes);
        return;
      }
      killed_ = ledger::filesOf(tw_.saveDir());
      killedAt_ = momentOf(tw_.world()) + " (" + file + ")";
      killedMoment_ = momentOf(tw_.world());
      cut_ = armed_->cutting;
    });
  }

  struct Armed {
    int countdown = 1;
    bool inside = false, cutting = false;
    std::size_t cutBytes = 0;
  };

  void arm(int most) {
    Armed a;
    a.countdown = thumb_.pick(1, most);
    a.inside = thumb_.chance(0.5);
    a.cutBytes = static_cast<std::size_t>(thumb_.pick(0, 300));
    armed_ = a;
  }

  // A line-up with a hole (sold or moved players) on a screen where it can be mended: the manager
  // mends it most of the time, dragging a player from the bench onto the empty place.
  bool lineUpHole() {
    const std::string screen = tw_.currentScreen();
    if (screen != screen::Room4_team && screen != screen::Room4_team_matchprep) return false;
    if (tw_.globals().integer(global::popup) != 0 || elevenLinedUp(tw_.world())) return false;
    return thumb_.chance(0.25);
  }

  Move fillLineUp() {
    Move m;
    World& w = tw_.world();
    PlayerCard *empty = nullptr, *bench = nullptr;
    for (PlayerCard* c : w.all<PlayerCard>()) {
      if (!c->active()) continue;
      if (c->number <= 11 && !c->holdsPlayer() && (!empty || c->number < empty->number)) empty = c;
      if (c->number > 11 && c->holdsPlayer() && !bench) bench = c;
    }
    Position* place = empty ? placeOfSlot(w, empty->number) : nullptr;
    if (!bench || !place) {
      tw_.run(1);
      m.frames = 1;
      return m;
    }
    note("drag slot " + std::to_string(bench->number) + " onto slot " + std::to_string(place->number));
    tw_.drag({bench->x, bench->y}, {place->x, place->y});
    m.frames = 12 + 6 + 2;
    m.touched = true;
    return m;
  }

  // The opponent of a match about to kick off is made far weaker than the club for most matches, so
  // that careers get on to finals, rewards and claims, and as strong as the club for many others
  // (level matches, and so shoot-outs, come often then). The squad is made fresh for both, as the
  // doctor's boosters would keep it: the thumb's tactics and tools wear it out.
  void shapeOpponent() {
    Runsim* match = tw_.first<Runsim>();
    // Shaped once the search runs: the line-up is final then and its strength published.
    if (!match || match->halves != 2 || match->staat != 1 || match->id() == shaped_) return;
    shaped_ = match->id();
    Opponent* o = tw_.first<Opponent>();
    PlayerData* club = tw_.first<PlayerData>();
    if (!o || !club) return;
    const double roll = thumb_.real(0, 1);
    if (roll >= opt_.weakOpponents + opt_.levelOpponents) return;
    club->fitness = 79;
    club->morale = 100;
    const bool weak = roll < opt_.weakOpponents;
    o->lineupavg = weak ? club->lineupavg - 30 : club->lineupavg;
    o->morale = weak ? 1 : club->morale;
    o->fitness = weak ? 1 : club->fitness;
  }

  void seen() {
    World& w = tw_.world();
    fig_.screens.insert(tw_.currentScreen());
    fig_.moments.insert(momentOf(w));
    if (const Rewards* r = w.first<Rewards>(); r && r->draw) fig_.moments.insert("rewards shown");
    if (w.exists(kind::teamtalk)) fig_.moments.insert("team talk");
    if (w.exists(kind::switchdata)) fig_.moments.insert("statistics toggle");
  }

  // What the screens offer agrees with the squad: no buy or claim button, ready for its tap, is
  // for a player of the squad (the special offers excepted, which sell their player again).
  std::string offerFault() {
    PlayerData* club = tw_.first<PlayerData>();
    if (!club) return "";
    for (MarketBuyButton* button : tw_.world().all<MarketBuyButton>()) {
      if (button->used || button->kind() == kind::buyspecial) continue;
      for (int s = 1; s <= PlayerData::kSlots; ++s)
        if (button->number != 0 && club->pnumber[static_cast<std::size_t>(s)] == button->number)
          return button->kind() + " for player " + std::to_string(button->number) + " of the squad";
    }
    return "";
  }

  // One reading of the stored career: the rules of every reading and of the step from the last
  // one (a kill's files too: what a kill leaves must keep them, that is what the order of the
  // writes is for), and the match under way. `killed`: the files as a kill left them.
  void checkReading(const ledger::Ledger& now, bool killed, bool touched) {
    ASSERT_EQ(ledger::stateFault(now, database_), "") << ledger::describe(now) << "\n" << trail_;
    ASSERT_EQ(ledger::stepFault(last_, now, touched), "") << ledger::describe(last_) << "\n" << trail_;
    for (std::int64_t n : now.owned)
      fig_.purchases += !last_.owned.count(n) && now.queued(n) == last_.queued(n);
    for (std::int64_t n : {204, 205, 206}) fig_.claims += now.queued(n) < last_.queued(n);
    ASSERT_EQ(watch_.observe(now, killed, pay()), "") << trail_;
    fig_.matchesStarted = watch_.started;
    fig_.matchesBooked = watch_.booked;
    fig_.bookedTwice = watch_.bookedTwice;
    last_ = now;
  }

  // A new run on the folder, as the files stand (after a kill at a write, as the kill left them).
  // The first forfeit check of the start comes 30 frames in, on the loading screen; by 100 frames
  // it has run.
  void newRun(const std::optional<ledger::SavedFiles>& left, bool touched) {
    const ledger::Ledger k = left ? ledger::ledgerOf(*left) : read();
    if (left) ledger::restoreFiles(tw_.saveDir(), *left);
    checkReading(k, true, touched);
    if (::testing::Test::HasFatalFailure()) return;
    armed_.reset();
    killed_.reset();
    tw_.restart();
    watchWrites();
    ++fig_.restarts;
    // Kills during the start itself: a forfeit cut between its writes is booked again next time.
    if (opt_.writeKills && k.underWay() && thumb_.chance(0.3)) arm(4);
    tw_.run(100);
    fig_.frames += 100;
    if (killed_) {
      // The start was killed too: the next run finds what it left.
      ++fig_.writeKills;
      fig_.cutWrites += cut_;
      ++fig_.killedDuring["start-up"];
      note("killed at the start, " + killedAt_);
      const auto again = killed_;
      newRun(again, false);
      return;
    }
    armed_.reset();
    const ledger::Ledger r = read();
    fig_.forfeits += k.club && k.underWay();
    ASSERT_EQ(ledger::restartFault(k, r), "") << "killed with " << ledger::describe(k) << "\n" << trail_;
    ASSERT_EQ(ledger::stateFault(r, database_), "") << trail_;
    ASSERT_EQ(watch_.observe(r, false, pay()), "") << trail_;
    last_ = r;
  }

  // Past the run's frames, a moment the case must have killed in and has not yet: the kills look
  // for it (a booking's at the half-time break before it, the others in the moment itself).
  bool wanted(const std::string& moment) const {
    return fig_.frames >= static_cast<std::uint64_t>(opt_.frames) && !fig_.killedDuring.count(moment) &&
           std::find(opt_.mustSee.begin(), opt_.mustSee.end(), "kill during " + moment) != opt_.mustSee.end();
  }

  void step() {
    World& w = tw_.world();
    shapeOpponent();
    ++fig_.steps;
    const std::string moment = momentOf(w);
    const bool hot = moment != "elsewhere" && moment != "start-up";
    // A kill armed for the next writes: at once at a claim or a purchase (their writes follow the
    // next tap), often before a booking (half time, the boards, the shoot-out), sometimes elsewhere
    // in a match, seldom anywhere else.
    if (opt_.writeKills && !armed_) {
      const bool quick = moment == "claim" || moment == "purchase";
      const bool beforeBooking = moment == "half time" || moment == "half-time board" ||
                                 moment == "shoot-out" || moment == "full-time board";
      const double chance = quick           ? (wanted(moment) ? 0.6 : 0.25)
                            : beforeBooking ? (wanted("booking") && moment == "half time" ? 0.2 : 0.01)
                            : hot           ? 0.004
                                            : 0.001;
      if (thumb_.chance(chance)) arm(quick ? 3 : 6);
    }
    // A kill at a frame's end; often, past the run's frames, in a moment whose kill is still wanted
    // (those of a booking, a claim and a purchase come at their writes).
    const bool atWrites = moment == "booking" || moment == "claim" || moment == "purchase";
    if (thumb_.chance(!atWrites && wanted(moment) ? 0.05 : hot ? 0.002 : 0.0005)) {
      ++fig_.frameKills;
      ++fig_.killedDuring[moment];
      note("killed at a frame's end during " + moment);
      newRun(std::nullopt, previousTouch_);
      previousTouch_ = false;
      return;
    }
    // The thumb asks for no new runs of its own: the kills make them.
    const Move m = lineUpHole()
                       ? fillLineUp()
                       : randomStep(tw_, thumb_, opt_.aim, false, [this](const std::string& s) { note(s); });
    fig_.frames += static_cast<std::uint64_t>(m.frames);
    if (!m.tappedKind.empty()) fig_.tapped.insert(m.tappedKind);
    const bool touched = m.touched || previousTouch_;
    previousTouch_ = m.touched;
    if (killed_) {
      ++fig_.writeKills;
      fig_.cutWrites += cut_;
      ++fig_.killedDuring[killedMoment_];
      note("killed at a write during " + killedAt_);
      auto left = killed_;
      newRun(left, touched);
      return;
    }
    seen();
    ASSERT_EQ(sceneFault(tw_, screens_), "") << trail_;
    ASSERT_EQ(offerFault(), "") << trail_;
    checkReading(read(), false, touched);
  }

  TestWorld& tw_;
  SoakOptions opt_;
  Player thumb_;
  std::set<std::string> screens_;
  std::int64_t database_ = 0;
  Figures fig_;
  ledger::MatchWatch watch_;
  ledger::Ledger last_;
  std::string trail_;
  std::optional<Armed> armed_;
  std::optional<ledger::SavedFiles> killed_;
  std::string killedAt_, killedMoment_;
  bool cut_ = false;
  std::uint64_t writes_ = 0, readAtWrites_ = 0;
  std::optional<ledger::Ledger> cached_;
  bool previousTouch_ = false;
  std::uint64_t shaped_ = 0;  // the match controller whose opponent was shaped last
};

// ------------------------------------------------------------------ the careers the tests play

// Where a case's career starts: files stored before the first run, the screen it is taken to from
// home (as its way in would), the opponents it meets and what its play must go through.
struct CareerStart {
  const char* what;
  TestWorldOptions options;
  double weakOpponents, levelOpponents;
  const char* startScreen = nullptr;
  std::vector<std::string> mustSee = {};
  // What the kill test must have killed (moments of momentOf).
  std::vector<std::string> mustKill = {};
  Aim aim = Aim::career;
};

// Every career goes through a whole match: the preparation, the search, the reveal, the kick-off,
// both halves played back and both boards, and the half-time break.
inline std::vector<std::string> aWholeMatch(std::vector<std::string> more = {}) {
  std::vector<std::string> out = {screen::Room4_team_matchprep,
                                  "search",
                                  "reveal",
                                  "playback",
                                  "half-time board",
                                  "half time",
                                  "full-time board"};
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

// Careers to play: a new game through the start-up and the first-run screens; one final short of
// each reward player, against weak opponents mostly (won, it brings the rewards popup and the
// claim screen), the cups from level 2 on knocking out; the elite leagues two matches before a
// season's end; a club between cups with funds for the market and the friendlies; a first cup
// against opponents as strong as the club, for the shoot-outs; reward players waiting on the claim
// screen; and a rich club on the market with its offers listed.
// A market whose five offers are listed and shown (its refresh not yet due).
inline TestWorldOptions listedMarket(TestWorldOptions o) {
  ValueMap listed;
  for (int k = 1; k <= 5; ++k) listed[std::to_string(k)] = Value(45 + k);
  o.files.emplace_back(marketfile::kListed, Storage::encodeMap(listed));
  o.files.emplace_back(marketfile::kRefreshDue, "0\n");
  return o;
}

inline std::vector<CareerStart> careerStarts() {
  auto career = [](std::int64_t level, std::int64_t cup, std::int64_t stage, std::int64_t funds,
                   std::vector<std::string> queued = {}) {
    StoredCareer c;
    c.club = {{"managerlevel", Value(level)}, {"cuplevel", Value(cup)},  {"cupstage", Value(stage)},
              {"funds", Value(funds)},        {"won", Value(level * 4)}, {"lost", Value(level)}};
    c.settings = {
        {kProfileSection, "gdpr", 1}, {kProfileSection, "tutorial", 1}, {kProfileSection, "playing", 1}};
    if (cup >= 1 && cup <= 10)
      c.tourney = stageResults({{1, "2 - 0"}, {2, "3 - 1"}, {3, "1 - 0"}, {4, "2 - 1"}});
    if (cup == 11) c.season = seasonCounts(3, 1, 2);
    TestWorldOptions o = careerWith(c);
    if (!queued.empty()) {
      ValueMap q;
      for (int p = 1; p <= claimfile::kSlots; ++p)
        q[claimfile::slotKey(p)] = Value(p > claimfile::kSlots - static_cast<int>(queued.size())
                                             ? queued[static_cast<std::size_t>(claimfile::kSlots - p)]
                                             : std::string("0"));
      q[claimfile::kClaimable] = Value(static_cast<double>(queued.size()));
      o.files.emplace_back(claimfile::kQueue, Storage::encodeMap(q));
    }
    return o;
  };
  const std::vector<std::string> rewards = aWholeMatch({"rewards shown"});
  return {
      {"new_game", TestWorldOptions{}, 0.6, 0.3, nullptr,
       aWholeMatch({screen::room0_gdpr, screen::Room2_tutorial, screen::Room1_startup}), {"playback"}},
      {"pello_final", career(3, 3, 5, 300000000), 0.9, 0.05, nullptr, rewards, {"booking"}},
      {"miran_final", career(7, 7, 5, 600000000), 0.9, 0.05, nullptr, rewards, {"booking"}},
      {"korvas_final", career(10, 10, 5, 900000000), 0.9, 0.05, nullptr, rewards, {"booking"}},
      {"elite_season", career(11, 11, 1, 500000000), 0.5, 0.4, nullptr, aWholeMatch(), {"booking"}},
      {"between_cups", career(1, 0, 1, 200000000), 0.5, 0.4, nullptr, aWholeMatch(), {"half time"}},
      {"shootouts", career(1, 1, 1, 100000000), 0, 1, nullptr, aWholeMatch({"shoot-out"}), {"shoot-out"},
       Aim::cupMatches},
      {"claims_waiting", career(4, 0, 1, 100000000, {"204", "205", "206"}), 0.6, 0.3, screen::Room6_claimplayerX,
       {"claim", screen::Room6_claimplayerX}, {"claim"}},
      {"market_day", listedMarket(career(2, 0, 1, 2000000000)), 0.6, 0.3, screen::Room5_transfermarket,
       {"purchase"}, {"purchase"}},
  };
}

// The live match's own taps that random play must have made in every soak of a career: the
// board's skip and close, PLAY, the statistics toggle, the figures crossing the pitch, and the
// manager's tools.
inline std::vector<std::string> liveTaps() {
  return {kind::scoreboard, kind::runsim, kind::switchdata, kind::fieldrunner,
          kind::slider,     kind::coach,  kind::doctor};
}

// Plays one of careerStarts() at random and prints what it went through: frames, steps, new runs
// and kills, matches, purchases and claims, and the wall time.
inline void playCareer(std::size_t which, std::uint64_t seed, int frames, bool writeKills) {
  const CareerStart start = careerStarts()[which];
  TestWorldOptions o = start.options;
  o.seed = seed;
  TestWorld tw(o);
  if (start.startScreen) {
    ASSERT_TRUE(reachHome(tw)) << scene(tw);
    tw.world().gotoScreen(start.startScreen);
    tw.run(120);
  }
  std::vector<std::string> mustSee = start.mustSee;
  if (writeKills) {
    for (const std::string& m : start.mustKill) mustSee.push_back("kill during " + m);
  } else if (!start.startScreen) {
    for (const std::string& k : liveTaps()) mustSee.push_back(k);
  }
  CareerSoak play(tw, {.seed = seed,
                       .frames = frames,
                       .writeKills = writeKills,
                       .weakOpponents = start.weakOpponents,
                       .levelOpponents = start.levelOpponents,
                       .aim = start.aim,
                       .mustSee = mustSee,
                       .most = frames * 5 / 2});
  const auto began = std::chrono::steady_clock::now();
  play.play();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const Figures& f = play.figures();
  const std::string summary = f.summary(start.what, seconds);
  std::printf("%s\n", summary.c_str());
  ::testing::Test::RecordProperty("figures", summary);
  if (::testing::Test::HasFatalFailure()) return;
  std::string missing;
  for (const std::string& m : play.unseen()) missing += " " + m;
  EXPECT_EQ(missing, "") << "never went through it in " << f.frames << " frames";
  // However it was left, the way home is open.
  EXPECT_TRUE(reachHome(tw)) << "stuck on " << scene(tw) << "\n" << play.trail();
}

}  // namespace tovik::test::soak
