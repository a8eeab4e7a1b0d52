#include "profile/player_data.h"

#include <nlohmann/json.hpp>

#include "platform/canvas.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/world.h"

namespace tovik {

namespace {

constexpr int kFirstForfeitCheck = 30;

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

}  // namespace

PlayerData* profile(World& w) { return w.first<PlayerData>(); }

ValueMap PlayerData::newGameValues(bool reset) {
  ValueMap m;
  for (int n = 1; n <= 16; ++n) m["p" + std::to_string(n)] = std::to_string(n <= 14 ? n : 0);
  m["formation"] = reset ? "3" : "1";
  m["managername"] = "SUUUUPER MANAGER";
  m["funds"] = "10000000";
  m["cuplevel"] = "0";
  m["cupstage"] = "1";
  m["managerlevel"] = "0";
  m["tactic"] = "2";
  m["morale"] = reset ? "50" : "75";
  m["fitness"] = reset ? "50" : "75";
  m["lasagna"] = "5";
  m["drink"] = "5";
  m["won"] = "0";
  m["lost"] = "0";
  return m;
}

void PlayerData::onCreate() {
  longLived = true;
  Globals& gl = g();
  Storage& st = *svc().storage;

  // The game-wide globals, in this order.
  gl.set("teamdifference", 0);
  gl.set("score", 0);
  gl.set("opponentname", "none");
  for (const char* k : {"redcard1", "redcard2", "redcardpos1", "redcardpos2", "redcardname1", "redcardname2",
                        "redcardname12nd", "redcardname22nd", "yellowcard1", "yellowcard2", "yellowcard3",
                        "yellowcarda", "yellowcardb", "yellowcardc", "final", "newplayerslot", "cupstage",
                        "friendly"})
    gl.set(k, 0);
  gl.set("playerreward", "0");
  gl.set("popup", 0);
  gl.set("kickoffcomment", "Time for another half...");
  gl.set("stadiumboost", 0);
  gl.set("impulse", false);

  // Own fields: everything numeric starts at 0.
  p.fill("empty");
  pmain.fill(0);
  ptype.fill("E");
  pnumber.fill(0);
  basicvalue = kBasicValue;
  formation = 1;
  tactic = 0;
  funds = cuplevel = cupstage = managerlevel = 0;
  morale = fitness = 0;
  lasagna = drink = won = lost = draws = gf = ga = wnp = lnp = 0;
  ec = 0;
  emptyspots = 0;
  squadvalue = 0;
  squadtotal = playeraverage = 0;
  totalplayed = 0;
  managerxp = 0;
  factor = thresh2 = thresh = progress = 0;
  lineupavg = teamtotal = teamtotal2 = 0;
  gl.set("color1", Value(static_cast<double>(colors::shirtGreen.argb())));

  ga = roundToInt(st.readNumber(kSection, "ga", 0));
  ec = static_cast<int>(roundToInt(st.readNumber(kSection, "ec", 0)));
  gf = roundToInt(st.readNumber(kSection, "gf", 0));
  std::int64_t kelmo = roundToInt(st.readNumber(kSection, "kelmo", 1));
  draws = roundToInt(st.readNumber(kSection, "draws", 0));
  wnp = roundToInt(st.readNumber(kSection, "wnp", 0));
  lnp = roundToInt(st.readNumber(kSection, "lnp", 0));
  gl.set("stadiumlevel", roundToInt(st.readNumber(kSection, "degrond", 0)));

  // A colour index from outside the three shirts is taken as the new game's green.
  color1 = (kelmo >= 1 && kelmo <= 3) ? static_cast<int>(kelmo) : 1;
  gl.set("subbed", 0);
  gl.set("color1", Value(static_cast<double>(shirtColour(color1).argb())));

  // A missing save starts a new game. A damaged one is read from its backup by Storage; with no
  // good copy it is kept aside and the club starts anew.
  std::optional<ValueMap> stored = st.loadMap(kFile);
  if (!stored) {
    stored = newGameValues();
    if (!st.saveMap(kFile, *stored)) svc().log->line("baseplayers.dat kon niet worden geschreven");
  }
  thresh = 0;
  managerxp = 0;
  factor = 1;
  reloadFrom(*stored);

  gl.set("talk", 0);
  // The level reached so far is not news.
  gl.set("managerxp", managerxp);
  gl.set("talk", roundToInt(st.readNumber(kSection, "talk", 0)));

  arm(kCheckForfeit, kFirstForfeitCheck);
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
  const ValueMap fresh = newGameValues();
  // A key the map lacks reads as its new-game value, a slot as empty.
  auto value = [&](const std::string& key) -> const Value& {
    auto it = stored.find(key);
    return it != stored.end() ? it->second : fresh.at(key);
  };
  auto whole = [&](const std::string& key) { return value(key).integer(); };

  emptyspots = 0;
  std::array<std::int64_t, 17> numbers{};
  for (int n = 1; n <= 16; ++n) {
    auto it = stored.find("p" + std::to_string(n));
    numbers[static_cast<std::size_t>(n)] = it != stored.end() ? it->second.integer() : 0;
  }
  std::int64_t f = whole("formation");
  formation = (f >= 1 && f <= 4) ? static_cast<int>(f) : 1;
  managername = value("managername").text();
  std::int64_t t = whole("tactic");
  tactic = (t >= 1 && t <= 5) ? static_cast<int>(t) : 2;
  funds = whole("funds");
  cuplevel = whole("cuplevel");
  cupstage = whole("cupstage");
  managerlevel = whole("managerlevel");
  morale = value("morale").num();
  fitness = value("fitness").num();
  lasagna = whole("lasagna");
  drink = whole("drink");
  won = whole("won");
  lost = whole("lost");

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
  for (std::size_t n = 1; n <= 16; ++n) {
    std::string s = "p" + std::to_string(n);
    out[s] = p[n];
    out[s + "main"] = pmain[n];
    out[s + "type"] = ptype[n];
    out[s + "number"] = pnumber[n];
  }
  out["formation"] = formation;
  out["tactic"] = tactic;
  out["managername"] = managername;
  out["funds"] = funds;
  out["cuplevel"] = cuplevel;
  out["cupstage"] = cupstage;
  out["managerlevel"] = managerlevel;
  out["morale"] = morale;
  out["fitness"] = fitness;
  out["lasagna"] = lasagna;
  out["drink"] = drink;
  out["won"] = won;
  out["lost"] = lost;
  out["draws"] = draws;
  out["gf"] = gf;
  out["ga"] = ga;
  out["wnp"] = wnp;
  out["lnp"] = lnp;
  out["ec"] = ec;
  out["color1"] = color1;
  out["basicvalue"] = basicvalue;
  out["emptyspots"] = emptyspots;
  out["squadvalue"] = squadvalue;
  out["squadtotal"] = squadtotal;
  out["playeraverage"] = playeraverage;
  out["totalplayed"] = totalplayed;
  out["managerxp"] = managerxp;
  out["factor"] = factor;
  out["thresh2"] = thresh2;
  out["thresh"] = thresh;
  out["progress"] = progress;
  out["lineupavg"] = lineupavg;
  out["teamtotal"] = teamtotal;
  out["teamtotal2"] = teamtotal2;
  if (ps) {
    for (std::size_t n = 1; n <= 16; ++n) out["p" + std::to_string(n) + "s"] = (*ps)[n];
    out["formations"] = formations;
    out["tactics"] = tactics;
  }
}

}  // namespace tovik
