/*
 * Turns a room name into a competition's figures: prize money, win bonus, number of stages and the
 * opponent strength of each stage. A table lookup picks the configuration and applyConfig derives
 * the rest from it. Both entry points share that path: onCreate fills the component for the
 * current screen, while cupFigures fills a temporary one for a named room, so the two agree on the
 * same room.
 */
#include "competitions/tourney1.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "competitions/kinds.h"
#include "game/global_keys.h"
#include "game/screens.h"
#include "platform/numbers.h"
#include "platform/world.h"

namespace tovik {

namespace {

// What each room configures; a room not listed keeps the first cup's values.
struct Config {
  const char* room;
  int cuplevel;
  const char* cupname;
  std::int64_t rewardfunds;  // before halving
  double low, high;
  // Divides the strength range, so it must not be 0; stages beyond kMaxStages would get no
  // strength.
  int matches;
};

constexpr Config kFirstCup = {screen::Room3_cup, 1, "COFFEE CUP", 52000000, 5, 18, 6};
constexpr Config kConfigs[] = {
    kFirstCup,
    {screen::Room3_cup2, 2, "SUNDAY CUP", 100000000, 15, 25, 4},
    {screen::Room3_cup3, 3, "PELLO CUP", 120000000, 15, 30, 5},
    {screen::Room3_cup4, 4, "FARMERS LEAGUE 2", 200000000, 20, 40, 4},
    {screen::Room3_cup5, 5, "FARMERS LEAGUE 1", 220000000, 30, 49, 5},
    {screen::Room3_cup6, 6, "PREMIER CUP", 250000000, 30, 59, 4},
    {screen::Room3_cup7, 7, "MIRAN CUP", 400000000, 45, 73, 5},
    {screen::Room3_cup8, 8, "CHAMPIONS CUP", 260000000, 60, 79, 4},
    {screen::Room3_cup9, 9, "WORLD CUP", 200000000, 66, 86, 5},
    {screen::Room3_cup10, 10, "KORVAS CUP", 170000000, 74, 92, 5},
    // The elite leagues set no low end of their own and keep the first cup's.
    {screen::Room3_cup11, 11, "ELITE LEAGUES", 100000000, 5, 105, 2},
    {screen::Room3_cupselect, 0, "Friendly", 18000000, 0, 1, 2},
};

const Config& configFor(std::string_view room) {
  for (const Config& c : kConfigs)
    if (room == c.room) return c;
  return kFirstCup;
}

// The division is done in floating point, so part millions such as 6.5 are not cut off before
// formatting.
std::string millions(const std::string& word, std::int64_t amount) {
  return numText(static_cast<double>(amount) / 1e6) + " " + word;
}

}  // namespace

Tourney1* cupHolder(World& w) { return w.first<Tourney1>(); }

namespace {

// The holder's figures worked out from its room's configuration.
void applyConfig(Tourney1& t, const Config& c) {
  t.cuplevel = c.cuplevel;
  t.cupname = c.cupname;
  t.opponentlow = c.low;
  t.opponenthigh = c.high;
  t.matches = c.matches;
  // Halved first, since the bonus and the big prize build on the result: the first cup's 52000000
  // becomes a pot of 26000000 and a win bonus of 6500000.
  t.rewardfunds = c.rewardfunds / 2;
  // For the first cup (18 - 5) / 6 is about 2.17 and rounds to 2, giving strengths 7, 9, 11 and so
  // on up to 17. Rounding can therefore leave the final short of opponenthigh.
  t.opponentplus = roundEven((t.opponenthigh - t.opponentlow) / t.matches);
  t.matchreward = roundToInt(static_cast<double>(t.rewardfunds) / 4);
  t.bigprize = t.rewardfunds;
  t.mrw = millions(t.word, t.matchreward);
  t.bpr = millions(t.word, t.bigprize);
  t.smatch.fill(0);
  for (int b = 1; b <= t.matches && b <= Tourney1::kMaxStages; ++b)
    t.smatch[static_cast<std::size_t>(b - 1)] = t.opponentlow + b * t.opponentplus;
}

}  // namespace

CupFigures cupFigures(std::string_view room) {
  // This holder is never put into a world and its onCreate does not run, so the global backroom
  // stays as it was.
  Tourney1 t;
  applyConfig(t, configFor(room));
  return {t.cuplevel, t.cupname, t.matches, t.mrw, t.bpr};
}

void Tourney1::onCreate() {
  const std::string& room = world().currentScreen();
  g().set(global::backroom, room);
  applyConfig(*this, configFor(room));
}

void Tourney1::dumpFields(nlohmann::json& out) const {
  out["cuplevel"] = cuplevel;
  out["cupname"] = cupname;
  out["rewardfunds"] = rewardfunds;
  out["opponentlow"] = opponentlow;
  out["opponenthigh"] = opponenthigh;
  out["entryfee"] = entryfee;
  out["matches"] = matches;
  out["opponentplus"] = opponentplus;
  out["matchreward"] = matchreward;
  out["bigprize"] = bigprize;
  for (int n = 1; n <= kMaxStages; ++n) out["smatch" + std::to_string(n)] = stageStrength(n);
  out["word"] = word;
  out["mrw"] = mrw;
  out["bpr"] = bpr;
}

}  // namespace tovik
