#pragma once
// What a save folder says the career holds, read straight from the stored files as the next start
// would read them, and the rules those files keep by the game's own rules: at every reading, from
// one reading to the next in play, over a kill and the next start (the forfeit watch), and over a
// whole match from its kick-off to its booking.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

#include "competitions/elite/elite_file.h"
#include "competitions/tourney_file.h"
#include "market/claim_queue.h"
#include "market/market_files.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"

namespace tovik::test::ledger {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A save folder's files by name (temp files and backups included), as bytes.
using SavedFiles = std::map<std::string, std::string>;

inline SavedFiles filesOf(const fs::path& dir) {
  SavedFiles out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) out[e.path().filename().string()] = slurp(e.path());
  return out;
}

// Puts a folder back as a kill left it: these files and nothing else.
inline void restoreFiles(const fs::path& dir, const SavedFiles& files) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) fs::remove(e.path(), ec);
  for (const auto& [name, bytes] : files) std::ofstream(dir / name, std::ios::binary) << bytes;
}

// The reward players: the special offers sell 204 and 205 (the same one may be bought again), the
// won finals queue 204, 205 and 206.
inline bool soldAgainByTheRules(std::int64_t number) { return number == 204 || number == 205; }

struct Ledger {
  bool club = false;  // baseplayers.dat decodes
  std::int64_t funds = 0, won = 0, lost = 0, cupstage = 0, level = 0, cuplevel = 0;
  std::array<std::int64_t, 17> slots{};  // 1..16
  std::int64_t draws = 0, wnp = 0, lnp = 0;
  std::int64_t playing = profile_key::mark::none;
  std::set<std::int64_t> owned;
  std::array<std::int64_t, 17> queue{};  // 1..16
  std::int64_t claimable = 0;
  std::optional<std::array<std::int64_t, 3>> season;  // es.dat: won, draw, lost

  // A result counts once in won, lost or draws (a shoot-out decides a match counted as a draw).
  std::int64_t played() const { return won + lost + draws; }
  bool underWay() const { return playing != profile_key::mark::none; }
  int inSquad(std::int64_t number) const {
    int n = 0;
    for (int s = 1; s <= PlayerData::kSlots; ++s)
      n += number != 0 && slots[static_cast<std::size_t>(s)] == number;
    return n;
  }
  int queued(std::int64_t number) const {
    int n = 0;
    for (int s = 1; s <= claimfile::kSlots; ++s)
      n += number != 0 && queue[static_cast<std::size_t>(s)] == number;
    return n;
  }
};

inline std::string describe(const Ledger& l) {
  std::ostringstream o;
  o << "{funds " << l.funds << ", won " << l.won << ", lost " << l.lost << ", draws " << l.draws << ", wnp "
    << l.wnp << ", lnp " << l.lnp << ", playing " << l.playing << ", level " << l.level << ", cup "
    << l.cuplevel << "/" << l.cupstage << ", squad";
  for (int s = 1; s <= 16; ++s) o << " " << l.slots[static_cast<std::size_t>(s)];
  o << ", owned";
  for (auto n : l.owned) o << " " << n;
  o << ", queued";
  for (int s = 1; s <= 16; ++s)
    if (l.queue[static_cast<std::size_t>(s)] != 0)
      o << " p" << s << "=" << l.queue[static_cast<std::size_t>(s)];
  if (l.season) o << ", season " << (*l.season)[0] << "/" << (*l.season)[1] << "/" << (*l.season)[2];
  return o.str() + "}";
}

inline Ledger ledgerOf(const SavedFiles& files) {
  Ledger l;
  auto map = [&](const std::string& name) -> std::optional<ValueMap> {
    auto it = files.find(name);
    return it == files.end() ? std::nullopt : Storage::decodeMap(it->second);
  };
  auto number = [](const ValueMap& m, const std::string& k, std::int64_t def = 0) {
    auto it = m.find(k);
    return it == m.end() ? def : roundToInt(it->second.num());
  };
  if (auto club = map(PlayerData::kFile)) {
    namespace key = profile_key;
    l.club = true;
    l.funds = number(*club, key::funds);
    l.won = number(*club, key::won);
    l.lost = number(*club, key::lost);
    l.cupstage = number(*club, key::cupstage);
    l.level = number(*club, key::managerlevel);
    l.cuplevel = number(*club, key::cuplevel);
    for (int s = 1; s <= PlayerData::kSlots; ++s)
      l.slots[static_cast<std::size_t>(s)] = number(*club, key::slot(s), -1);
  }
  if (auto it = files.find("tempdat.ini"); it != files.end()) {
    if (auto text = Storage::unsealSettings(it->second)) {
      const IniDoc doc = IniDoc::parse(*text);
      auto setting = [&](const char* k, std::int64_t def) {
        const Value* v = doc.get(PlayerData::kSection, k);
        return v ? roundToInt(v->num()) : def;
      };
      l.draws = setting(profile_key::draws, 0);
      l.wnp = setting(profile_key::wnp, 0);
      l.lnp = setting(profile_key::lnp, 0);
      l.playing = setting(profile_key::playing, profile_key::mark::none);
    }
  }
  if (auto owned = map(marketfile::kOwned))
    for (const auto& [k, v] : *owned)
      if (v.integer() != 0) l.owned.insert(v.integer());
  if (auto q = map(claimfile::kQueue)) {
    for (int s = 1; s <= claimfile::kSlots; ++s)
      l.queue[static_cast<std::size_t>(s)] = roundToInt(
          textToNumber(q->count(claimfile::slotKey(s)) ? q->at(claimfile::slotKey(s)).text() : "0"));
    l.claimable = number(*q, claimfile::kClaimable);
  }
  if (auto es = map(kEliteFile))
    l.season = std::array<std::int64_t, 3>{number(*es, elite_key::won), number(*es, elite_key::draw),
                                           number(*es, elite_key::lost)};
  return l;
}

// The same from the folder itself, reading only the files the ledger looks at.
inline Ledger ledgerOf(const fs::path& dir) {
  SavedFiles files;
  for (const char* name :
       {PlayerData::kFile, "tempdat.ini", marketfile::kOwned, claimfile::kQueue, kEliteFile})
    if (fs::exists(dir / name)) files[name] = slurp(dir / name);
  return ledgerOf(files);
}

// ------------------------------------------------------------------ at every reading

// The stored club is whole (16 slots of players from the database, at least eleven of them, no
// debt) and no player stands in two slots, but for the special offers' players, whom the market
// sells again and again.
inline std::string stateFault(const Ledger& l, std::int64_t databaseRows) {
  if (!l.club) return "";  // a new game before its first save
  int players = 0;
  for (int s = 1; s <= PlayerData::kSlots; ++s) {
    const std::int64_t n = l.slots[static_cast<std::size_t>(s)];
    if (n < 0 || n >= databaseRows) return "slot " + std::to_string(s) + " holds " + std::to_string(n);
    players += n != 0;
    if (n != 0 && !soldAgainByTheRules(n) && l.inSquad(n) > 1)
      return "player " + std::to_string(n) + " in two slots";
  }
  if (players < 11) return "only " + std::to_string(players) + " players";
  if (l.funds < 0) return "funds " + std::to_string(l.funds);
  return "";
}

// ------------------------------------------------------------------ from one reading to the next

// Two readings in play with no kill between them. `touched`: the player tapped or dragged in this
// step or the one before (a purchase, an entry fee, the stadium and the booster packs are taken on
// a tap, their save at most a frame later).
//  - The career counters and level never go back, nor does the list of owned players.
//  - A player who becomes owned (bought or claimed) stands in the squad: the club is saved first.
//  - A reward player who leaves the claim queue stands in the squad: the queue slot is freed last.
//  - The funds drop only through something the player tapped.
inline std::string stepFault(const Ledger& a, const Ledger& b, bool touched) {
  if (!a.club || !b.club) return "";
  const struct {
    const char* what;
    std::int64_t before, after;
  } counters[] = {{"won", a.won, b.won}, {"lost", a.lost, b.lost}, {"draws", a.draws, b.draws},
                  {"wnp", a.wnp, b.wnp}, {"lnp", a.lnp, b.lnp},    {"career level", a.level, b.level}};
  for (const auto& c : counters)
    if (c.after < c.before) return std::string(c.what) + " went back from " + std::to_string(c.before);
  for (std::int64_t n : a.owned)
    if (!b.owned.count(n)) return "player " + std::to_string(n) + " no longer owned";
  for (std::int64_t n : b.owned)
    if (!a.owned.count(n) && b.inSquad(n) == 0)
      return "player " + std::to_string(n) + " owned but not in the squad";
  for (int s = 1; s <= claimfile::kSlots; ++s) {
    const std::int64_t n = a.queue[static_cast<std::size_t>(s)];
    if (n != 0 && b.queued(n) < a.queued(n) && b.inSquad(n) <= a.inSquad(n))
      return "reward player " + std::to_string(n) + " left the queue but not for the squad";
  }
  if (b.funds < a.funds && !touched) return "funds dropped untouched by " + std::to_string(a.funds - b.funds);
  return "";
}

// ------------------------------------------------------------------ over a kill and the next start

// `k`: the files as the kill left them; `r`: once the next start's first forfeit check has run.
// A match marked under way is booked as a forfeit, exactly once: one more loss, the mark back at
// 1, a knock-out in the cups that knock out, one more loss of the season; nothing else changes,
// funds, squad, owned players and the claim queue least of all. With no match under way the start
// books nothing.
inline std::string restartFault(const Ledger& k, const Ledger& r) {
  if (!k.club) return "";  // the start writes the new game
  Ledger want = k;
  if (k.underWay()) {
    want.lost += 1;
    want.playing = profile_key::mark::none;
    if (k.playing == profile_key::mark::cup && k.level >= kKnockOutLevel) want.cupstage = 1;
    if (k.playing == profile_key::mark::season && want.season) (*want.season)[2] += 1;
  }
  auto same = [](const Ledger& x, const Ledger& y) {
    return x.funds == y.funds && x.won == y.won && x.lost == y.lost && x.draws == y.draws && x.wnp == y.wnp &&
           x.lnp == y.lnp && x.playing == y.playing && x.cupstage == y.cupstage && x.level == y.level &&
           x.cuplevel == y.cuplevel && x.slots == y.slots && x.owned == y.owned && x.queue == y.queue &&
           x.season == y.season;
  };
  if (!same(want, r)) return "after the start " + describe(r) + ", expected " + describe(want);
  return "";
}

// ------------------------------------------------------------------ over a whole match

// From the reading that first shows a match under way to the one that shows it booked. The match
// counts once in won, lost or draws, and once more for every kill that left the mark standing over
// a booking already saved: a result whose last write (the mark) was not made, a level cup match's
// draw whose shoot-out was abandoned, or a forfeit cut before its mark; the next start then books
// the forfeit on top. It wins at most once, and pays nothing or exactly what it was played for.
class MatchWatch {
 public:
  int started = 0, booked = 0, bookedTwice = 0;

  // One reading; `killed`: the files as a kill left them; `pay`: what a win of the match now under
  // way pays (its win bonus and prize). Empty when all is well.
  std::string observe(const Ledger& l, bool killed, std::int64_t pay) {
    if (!l.club) return "";
    if (!start_) {
      if (!l.underWay()) return "";
      start_ = l;
      pay_ = pay;
      extras_ = 0;
      counted_ = l.played();
      ++started;
    }
    if (killed && l.underWay() && l.played() > counted_) {
      ++extras_;
      counted_ = l.played();
    }
    if (l.underWay()) return "";
    const Ledger s = *start_;
    start_.reset();
    ++booked;
    bookedTwice += extras_ > 0;
    const std::int64_t counted = l.played() - s.played();
    const std::string at = " from " + describe(s) + " to " + describe(l);
    if (counted != 1 + extras_)
      return "a match counted " + std::to_string(counted) + " times after " + std::to_string(extras_) +
             " kills over a saved booking" + at;
    if (l.won - s.won > 1 || l.draws - s.draws > 1 || (l.wnp + l.lnp) - (s.wnp + s.lnp) > 1)
      return "a match won or drawn twice" + at;
    if (l.funds != s.funds && l.funds != s.funds + pay_)
      return "a match paid " + std::to_string(l.funds - s.funds) + ", not 0 or " + std::to_string(pay_) + at;
    return "";
  }

 private:
  std::optional<Ledger> start_;
  std::int64_t pay_ = 0, counted_ = 0;
  int extras_ = 0;
};

}  // namespace tovik::test::ledger
