/*
 * Provides the club's next opponent: a squad drawn once, and a name, kit colour and match-day
 * conditions rolled on request. The request travels through the global opponentname: onStep looks
 * at it each frame, and the value "none" starts a roll that overwrites it with a real name, which
 * also ends the request. Names are loaded in onCreate, before the first step can need them. The
 * results go into globals, while the object keeps its own copy of the name.
 */
#include "match/opponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "match/opponent_names.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "platform/utf8.h"
#include "platform/world.h"
#include "profile/player_data.h"

namespace tovik {

// The outer index is the slot minus 1, the inner lists are the candidate rows. No row stands in
// two slots; since the slots are drawn independently, this is what keeps a player from being
// picked twice.
const std::array<std::vector<int>, 11>& starterRows() {
  static const std::array<std::vector<int>, 11> rows = {{
      {22, 29, 36, 43, 50, 70, 89, 117, 124, 150, 173},
      {2, 9, 16, 19, 26},
      {30, 37, 40, 44, 47},
      {51, 54, 58, 61, 67},
      {73, 77, 80, 84, 90},
      {3, 6, 10, 13, 17},
      {20, 27, 31, 33, 34},
      {41, 52, 55, 59, 65},
      {42, 60, 66, 92, 116},
      {123, 130, 136, 146, 153},
      {161, 165, 183, 182, 167},
  }};
  return rows;
}

// The roll takes its upper bound from this array's size, so it follows a change in the number of
// colours.
const std::array<Color, 9>& kitColours() {
  static const std::array<Color, 9> colours = {
      Color::rgb(229, 153, 0), Color::rgb(178, 35, 173), Color::rgb(169, 153, 255),
      Color::rgb(102, 102, 102), Color::rgb(255, 50, 218), Color::rgb(204, 204, 204),
      Color::rgb(153, 0, 66),  Color::rgb(1, 76, 0),     Color::rgb(201, 229, 45),
  };
  return colours;
}

// This table and the two below are rolled with a literal 1 to 8 in rollOpponent; their size and
// that bound must change together.
const std::array<const char*, 8>& weatherTexts() {
  static const std::array<const char*, 8> t = {"LOVELY SUNNY", "CLOUDY",      "POURING RAIN", "SNOWY",
                                               "COLD AND WINDY", "HOT AS HELL", "DRIZZLING",    "TORNADO STORM"};
  return t;
}

const std::array<const char*, 8>& refTexts() {
  static const std::array<const char*, 8> t = {"ANYTHING GOES", "LIKES IT MANLY", "STRICTER THAN STRICT",
                                               "LOVES A CARD",  "TRIGGER HAPPY",  "UNPREDICTABLE",
                                               "SHOULD NOT BE AT THIS LEVEL", "IS HE BLIND?"};
  return t;
}

const std::array<const char*, 8>& pitchTexts() {
  static const std::array<const char*, 8> t = {"WONDERFUL",     "MUDDY",         "ROCK HARD",
                                               "BOUNCY",        "LIKE A DIRT ROAD", "FRESHLY MOWED",
                                               "GRASSY, COULD USE A MOW", "SOFT AND SMOOTH"};
  return t;
}

void Opponent::onCreate() {
  longLived = true;
  names = loadOpponentNames(svc().data, svc().log);
  pickOpponentSquad();
}

void Opponent::onStep() { rollOpponent(); }

void Opponent::pickOpponentSquad() {
  Random& rnd = *svc().random;
  rnd.reseed();
  std::array<int, 11> rows{};
  for (std::size_t slot = 0; slot < rows.size(); ++slot) rows[slot] = rnd.choose(starterRows()[slot]);
  // Read once for all eleven slots. Without storage or a readable file the grid is empty, and the
  // row numbers are still recorded.
  const CsvGrid grid = svc().storage ? svc().storage->readCsv("players.csv").value_or(CsvGrid{}) : CsvGrid{};
  for (std::size_t slot = 0; slot < rows.size(); ++slot) {
    p[slot] = readPlayerRecord(grid, rows[slot]).name;
    pnumber[slot] = rows[slot];
  }
  lineupavg = 0;
  morale = 93;
  fitness = 93;
  // Only the object's own name is reset here; the global opponentname, which decides whether a
  // roll happens, is left alone.
  managername = "none";
}

void Opponent::rollOpponent() {
  Globals& gl = g();
  if (gl.text(global::opponentname) == "none") {
    Random& rnd = *svc().random;
    // A row the game would read back as a request is never the name: the roll goes again, so there
    // must be a row it can show.
    if (std::all_of(names.begin(), names.end(), asksForNewOpponent)) names = builtInOpponentNames();
    // Rows count from 1, so a roll of 12 takes names[11]. The loop ends because the check above
    // left at least one name that is not a request.
    const auto rowCount = static_cast<std::int64_t>(names.size());
    std::string name;
    do {
      name = names[static_cast<std::size_t>(rnd.irandomRange(1, rowCount) - 1)];
    } while (asksForNewOpponent(name));
    // Cut by characters, not bytes, so that a name with accented letters is not split inside one.
    managername = utf8Left(name, kNameChars);
    gl.set(global::opponentname, managername);
    const Color kit = kitColours()[static_cast<std::size_t>(rnd.irandomRange(0, static_cast<std::int64_t>(kitColours().size()) - 1))];
    // Globals hold numbers as doubles, which represent each 32-bit colour value exactly.
    gl.set(global::color2, static_cast<double>(kit.argb()));
    gl.set(global::weather, weatherTexts()[static_cast<std::size_t>(rnd.irandomRange(1, 8) - 1)]);
    gl.set(global::ref, refTexts()[static_cast<std::size_t>(rnd.irandomRange(1, 8) - 1)]);
    gl.set(global::pitch, pitchTexts()[static_cast<std::size_t>(rnd.irandomRange(1, 8) - 1)]);
  }
  // Read again because the roll above may just have replaced it. Setting "noone" thus takes two
  // frames: this one turns it into "none", the next one rolls.
  const std::string now = gl.text(global::opponentname);
  if (now.empty() || now == " " || now == "noone") gl.set(global::opponentname, "none");
}

void Opponent::dumpFields(nlohmann::json& out) const {
  out["managername"] = managername;
  out["lineupavg"] = lineupavg;
  out["morale"] = morale;
  out["fitness"] = fitness;
  for (std::size_t i = 0; i < p.size(); ++i) {
    out["p" + std::to_string(i + 1)] = p[i];
    out["p" + std::to_string(i + 1) + "number"] = pnumber[i];
  }
}

}  // namespace tovik
