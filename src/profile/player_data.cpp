#include "profile/player_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "platform/canvas.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/manager_name.h"
#include "profile/profile_keys.h"
#include "profile/profile_notices.h"

namespace tovik {

namespace {

namespace key = profile_key;

constexpr int kFirstForfeitCheck = 30;
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

Color shirtColour(int index) {
  switch (index) {
    case 2: return colors::shirtBlue;
    case 3: return colors::shirtRed;
    default: return colors::shirtGreen;
  }
}

// A counter sum that cannot overflow on a damaged save.
std::int64_t addSat(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}

// What a value read back may be: what the game's own writers leave. Even a save whose checksum
// holds may come from an older or a broken build, and every screen trusts these fields.
struct Rule {
  enum class Kind { any, within, oneOf, name };
  Kind kind = Kind::any;
  double lo = -kUnbounded, hi = kUnbounded;
};
constexpr Rule any() { return {}; }
// A count or a level: cut to its bounds.
constexpr Rule within(double lo, double hi = kUnbounded) { return {Rule::Kind::within, lo, hi}; }
// A choice: anything else is the new game's value.
constexpr Rule oneOf(double lo, double hi) { return {Rule::Kind::oneOf, lo, hi}; }
// As the name entry stores it.
constexpr Rule managerName() { return {Rule::Kind::name}; }

// The globals the profile reads from the settings.
constexpr Rule kStadiumLevel = within(0, 3);
constexpr Rule kTalkFlag = oneOf(0, 1);

// Where a field is kept between runs.
enum class Home { save, settings, memory };

using Member = std::variant<int PlayerData::*, std::int64_t PlayerData::*, double PlayerData::*,
                            std::string PlayerData::*>;

struct Field {
  const char* name;               // the field, as the dump shows it
  Member member;
  Home home = Home::memory;
  const char* key = nullptr;      // its stored key, where that is not its name
  const char* newGame = nullptr;  // what a new game has (a settings key's default), as decimal text
  const char* reset = nullptr;    // what the reset stores, where that differs
  Rule rule;
};

// A field of baseplayers.dat, written by every full save.
constexpr Field saved(const char* key, Member m, const char* newGame, Rule rule,
                      const char* reset = nullptr) {
  return {.name = key, .member = m, .home = Home::save, .newGame = newGame, .reset = reset, .rule = rule};
}
// A field read from the settings at the creation; `def` is the read's default.
constexpr Field setting(const char* name, Member m, const char* def, Rule rule, const char* key = nullptr) {
  return {.name = name, .member = m, .home = Home::settings, .key = key, .newGame = def, .rule = rule};
}
// A field in memory only: derived at every reload, or published by the squad screen.
constexpr Field inMemory(const char* name, Member m) { return {.name = name, .member = m}; }

using PD = PlayerData;

// The profile's fields, each once: the new game, the load, the full saves and the dump all follow
// this. The 16 slots and the kick-off snapshot have loops of their own.
constexpr Field kFields[] = {
    saved(key::formation, &PD::formation, "1", oneOf(1, 4), "3"),
    saved(key::managername, &PD::managername, "SUUUUPER MANAGER", managerName()),
    // The developer buttons take the funds below 0 as well.
    saved(key::funds, &PD::funds, "10000000", any()),
    // 0 none, 1..10 a cup, 11 the elite leagues.
    saved(key::cuplevel, &PD::cuplevel, "0", oneOf(0, 11)),
    saved(key::cupstage, &PD::cupstage, "1", within(1)),
    saved(key::managerlevel, &PD::managerlevel, "0", within(0)),
    saved(key::tactic, &PD::tactic, "2", oneOf(1, 5)),
    // A team talk from 99 gives 149; the next half's simulation brings it back to 100.
    saved(key::morale, &PD::morale, "75", within(0, 150), "50"),
    // Five half-time substitutions add 20 each to at most 100; the next half's simulation bounds it.
    saved(key::fitness, &PD::fitness, "75", within(0, 200), "50"),
    saved(key::lasagna, &PD::lasagna, "5", within(0)),
    saved(key::drink, &PD::drink, "5", within(0)),
    saved(key::won, &PD::won, "0", within(0)),
    saved(key::lost, &PD::lost, "0", within(0)),
    setting(key::draws, &PD::draws, "0", within(0)),
    setting(key::gf, &PD::gf, "0", within(0)),
    setting(key::ga, &PD::ga, "0", within(0)),
    setting(key::wnp, &PD::wnp, "0", within(0)),
    setting(key::lnp, &PD::lnp, "0", within(0)),
    setting(key::ec, &PD::ec, "0", oneOf(0, 1)),
    // A colour index from outside the three shirts is the new game's green.
    setting("color1", &PD::color1, "1", oneOf(1, 3), key::kelmo),
    inMemory("basicvalue", &PD::basicvalue),
    inMemory("emptyspots", &PD::emptyspots),
    inMemory("squadvalue", &PD::squadvalue),
    inMemory("squadtotal", &PD::squadtotal),
    inMemory("playeraverage", &PD::playeraverage),
    inMemory("totalplayed", &PD::totalplayed),
    inMemory("managerxp", &PD::managerxp),
    inMemory("factor", &PD::factor),
    inMemory("thresh2", &PD::thresh2),
    inMemory("thresh", &PD::thresh),
    inMemory("progress", &PD::progress),
    inMemory("lineupavg", &PD::lineupavg),
    inMemory("teamtotal", &PD::teamtotal),
    inMemory("teamtotal2", &PD::teamtotal2),
};

constexpr bool everyKeptFieldHasANewGameValue() {
  for (const Field& f : kFields)
    if (f.home != Home::memory && !f.newGame) return false;
  return true;
}
static_assert(everyKeptFieldHasANewGameValue());

const char* storedKey(const Field& f) { return f.key ? f.key : f.name; }

std::int64_t holdWhole(const Rule& r, std::int64_t v, std::int64_t fresh) {
  const auto d = static_cast<double>(v);
  switch (r.kind) {
    case Rule::Kind::within:
      if (d < r.lo) return static_cast<std::int64_t>(r.lo);
      if (d > r.hi) return static_cast<std::int64_t>(r.hi);
      return v;
    case Rule::Kind::oneOf: return d < r.lo || d > r.hi ? fresh : v;
    default: return v;
  }
}

double holdReal(const Rule& r, double v, double fresh) {
  if (std::isnan(v)) return fresh;
  switch (r.kind) {
    case Rule::Kind::within: return std::clamp(v, r.lo, r.hi);
    case Rule::Kind::oneOf: return v < r.lo || v > r.hi ? fresh : v;
    default: return v;
  }
}

// A value read back into its field, held to the field's rule.
void take(PlayerData& pd, const Field& f, const Value& v) {
  const Value fresh(f.newGame);
  std::visit(
      [&](auto member) {
        auto& field = pd.*member;
        using T = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<T, std::string>)
          field = f.rule.kind == Rule::Kind::name ? cleanManagerName(v.text()) : v.text();
        else if constexpr (std::is_same_v<T, double>)
          field = holdReal(f.rule, v.num(), fresh.num());
        else
          field = static_cast<T>(holdWhole(f.rule, v.integer(), fresh.integer()));
      },
      f.member);
}

// A field as a save stores it: the name as text, everything else as a number.
Value valueOf(const PlayerData& pd, const Field& f) {
  return std::visit(
      [&](auto member) -> Value {
        const auto& field = pd.*member;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>)
          return Value(field);
        else
          return Value(static_cast<double>(field));
      },
      f.member);
}

}  // namespace

PlayerData* profile(World& w) { return w.first<PlayerData>(); }

ValueMap PlayerData::newGameValues(bool reset) {
  ValueMap m;
  for (int n = 1; n <= kSlots; ++n) m[key::slot(n)] = std::to_string(n <= kNewGameSquad ? n : 0);
  for (const Field& f : kFields)
    if (f.home == Home::save) m[storedKey(f)] = reset && f.reset ? f.reset : f.newGame;
  return m;
}

ValueMap PlayerData::saveValues(const std::array<std::int64_t, 17>& slots) const {
  ValueMap m;
  for (std::size_t n = 1; n <= kSlots; ++n)
    m[key::slot(static_cast<int>(n))] = Value(static_cast<double>(slots[n]));
  for (const Field& f : kFields)
    if (f.home == Home::save) m[storedKey(f)] = valueOf(*this, f);
  return m;
}

void PlayerData::onCreate() {
  longLived = true;
  Globals& gl = g();
  Storage& st = *svc().storage;

  // The game-wide globals, in this order.
  gl.set(global::teamdifference, 0);
  gl.set(global::score, 0);
  gl.set(global::opponentname, "none");
  for (const char* k : {global::redcard1, global::redcard2, global::redcardpos1, global::redcardpos2,
                        global::redcardname1, global::redcardname2, global::redcardname12nd, global::redcardname22nd,
                        global::yellowcard1, global::yellowcard2, global::yellowcard3, global::yellowcarda,
                        global::yellowcardb, global::yellowcardc, global::final, global::newplayerslot,
                        global::cupstage, global::friendly})
    gl.set(k, 0);
  gl.set(global::playerreward, "0");
  gl.set(global::popup, 0);
  gl.set(global::kickoffcomment, "Time for another half...");
  gl.set(global::stadiumboost, 0);
  gl.set(global::impulse, false);

  // A new profile's members hold their start values; what is kept is read below.
  gl.set(global::color1, Value(static_cast<double>(colors::shirtGreen.argb())));
  for (const Field& f : kFields)
    if (f.home == Home::settings)
      take(*this, f, Value(st.readNumber(kSection, storedKey(f), textToNumber(f.newGame))));
  gl.set(global::stadiumlevel, holdWhole(kStadiumLevel, roundToInt(st.readNumber(kSection, key::degrond, 0)), 0));

  gl.set(global::subbed, 0);
  gl.set(global::color1, Value(static_cast<double>(shirtColour(color1).argb())));

  // A missing save starts a new game. A damaged one is read from its backup by Storage; with no
  // good copy it is kept aside and the club starts anew.
  std::optional<ValueMap> stored = st.loadMap(kFile);
  if (!stored) {
    stored = newGameValues();
    const bool ok = st.saveMap(kFile, *stored);
    if (!ok) svc().log->line(std::string(kFile) + " could not be written");
    noteSave(ok);
  }
  thresh = 0;
  managerxp = 0;
  factor = 1;
  reloadFrom(*stored);

  gl.set(global::talk, 0);
  // The level reached so far is not news.
  gl.set(global::managerxp, managerxp);
  gl.set(global::talk, holdWhole(kTalkFlag, roundToInt(st.readNumber(kSection, key::talk, 0)), 0));

  arm(kCheckForfeit, kFirstForfeitCheck);
  // Saves that failed before a restart of the game (or just now) are told here.
  tellPendingNotice();
}

void PlayerData::noteSave(bool ok) {
  if (notices) notices->saved(ok);
}

void PlayerData::tellPendingNotice() {
  if (notices) notices->tellPending(world());
}

const CsvGrid& PlayerData::players() {
  if (!players_) players_ = svc().storage->readCsv("players.csv").value_or(CsvGrid{});
  return *players_;
}

void PlayerData::reloadProfile() {
  std::optional<ValueMap> stored = svc().storage->loadMap(kFile);
  if (!stored) {
    // New-game values here would wipe the club in memory, and the next save would store the wipe.
    svc().log->line("baseplayers.dat onleesbaar, profiel blijft zoals het is");
    return;
  }
  reloadFrom(*stored);
}

void PlayerData::reloadFrom(const ValueMap& stored) {
  // A key the map lacks reads as its new-game value, a slot as empty.
  for (const Field& f : kFields) {
    if (f.home != Home::save) continue;
    auto it = stored.find(storedKey(f));
    take(*this, f, it != stored.end() ? it->second : Value(f.newGame));
  }
  emptyspots = 0;
  std::array<std::int64_t, 17> numbers{};
  for (int n = 1; n <= kSlots; ++n) {
    auto it = stored.find(key::slot(n));
    numbers[static_cast<std::size_t>(n)] = it != stored.end() ? it->second.integer() : 0;
  }

  const CsvGrid& database = players();
  for (std::size_t n = 1; n <= 16; ++n) {
    std::int64_t number = numbers[n];
    // A negative number from a damaged file is an empty slot too.
    if (number >= 1) {
      PlayerRecord r = readPlayerRecord(database, number);
      p[n] = r.name;
      ptype[n] = r.letter;
      pmain[n] = r.rating;
      pnumber[n] = number;
    } else {
      p[n] = "empty";
      pmain[n] = 0;
      ptype[n] = "E";
      pnumber[n] = 0;
      ++emptyspots;
    }
  }

  // Derived values.
  totalplayed = addSat(addSat(draws, won), lost);
  std::int64_t sum = 0;
  int rated = 0;
  for (std::size_t n = 1; n <= 16; ++n) {
    sum += pmain[n];
    if (pmain[n] != 0) ++rated;
  }
  squadvalue = sum * basicvalue;
  squadtotal = static_cast<double>(sum) / 304.0;
  // A squad without a rated player has no average to speak of.
  playeraverage = rated > 0 ? static_cast<double>(sum) / rated : 0;

  managerxpcalc();
}

void PlayerData::onStep() {
  // A navigation's follow-up stands in for the pending forfeit check: the 60-frame rhythm starts
  // again from the follow-up.
  if (timer(kNavigation) >= 0 && timer(kCheckForfeit) >= 0) cancel(kCheckForfeit);
}

void PlayerData::onTimer(int k) {
  switch (k) {
    case kSaveLineup: saveLineup(); break;
    case kSaveProfile: saveProfile(); break;
    case kSnapshotLineup: snapshotLineup(); break;
    case kNavigation: checkForfeit(); break;
    case kRestoreLineup: restoreLineup(); break;
    case kResetProfile: resetProfile(); break;
    case kCheckForfeit:
      // A pending navigation follow-up has replaced this count (it can only still be due here when
      // the profile was suspended in the very frame of the navigation).
      if (timer(kNavigation) < 0) checkForfeit();
      break;
    default: break;
  }
}

void PlayerData::dumpFields(nlohmann::json& out) const {
  for (std::size_t n = 1; n <= kSlots; ++n) {
    std::string s = key::slot(static_cast<int>(n));
    out[s] = p[n];
    out[s + "main"] = pmain[n];
    out[s + "type"] = ptype[n];
    out[s + "number"] = pnumber[n];
  }
  for (const Field& f : kFields) std::visit([&](auto member) { out[f.name] = this->*member; }, f.member);
  if (ps) {
    for (std::size_t n = 1; n <= kSlots; ++n) out[key::slot(static_cast<int>(n)) + "s"] = (*ps)[n];
    out["formations"] = formations;
    out["tactics"] = tactics;
  }
}

}  // namespace tovik
