/*
 * Maps a formation and slot to a point on the screen, and reads a card's height back into the row
 * letter that decides its rating. The two directions share the row constants, so a spot taken from
 * the tables is recognised by rowLetter and a moved row stays consistent in both. Everything here
 * is computed from the arguments and constant tables, with no state kept between calls.
 */
#include "squad/squad_layout.h"

#include <array>

#include "platform/numbers.h"

namespace tovik::squadlayout {

namespace {

// x of slots 2..11 (index slot - 2) in each formation, and the row each stands in.
struct FormationDef {
  const char* label;
  std::array<double, 10> x;
  std::array<double, 10> y;
};

constexpr double D = kDefenceY, M = kMidfieldY, A = kAttackY;

//                     slot:   2    3    4    5    6    7    8    9    10   11
constexpr FormationDef kDefs[kFormations] = {
    {"3 - 5 - 2", {426, 552, 678, 300, 426, 804, 678, 615, 552, 489}, {D, D, D, M, M, M, M, A, M, A}},
    {"5 - 4 - 1", {300, 426, 552, 678, 804, 741, 615, 552, 489, 363}, {D, D, D, D, D, M, M, A, M, M}},
    {"4 - 4 -  2", {363, 489, 615, 741, 363, 741, 615, 489, 489, 615}, {D, D, D, D, M, M, M, A, M, A}},
    {"4 - 3 - 3", {363, 489, 615, 741, 426, 678, 678, 552, 552, 426}, {D, D, D, D, M, A, M, A, M, A}},
};

const FormationDef& def(int formation) {
  // An unknown formation number falls back to the first one, so the index below stays inside
  // kDefs.
  if (formation < 1 || formation > kFormations) formation = 1;
  return kDefs[formation - 1];
}

}  // namespace

const char* formationLabel(int formation) { return def(formation).label; }

// For formation 1 and slot 2 the index is 0, which gives x 426 + 150 = 576 and y 612. This
// function and slotSpot call each other, but each hands over only the slots the other answers
// itself, so the calls end after one step.
Point formationSpot(int formation, int slot) {
  if (slot < 2 || slot > kLineup) return slotSpot(formation, slot);
  const FormationDef& f = def(formation);
  auto i = static_cast<std::size_t>(slot - 2);
  return {f.x[i] + kPitchShiftX, f.y[i]};
}

Point slotSpot(int formation, int slot) {
  if (slot >= 2 && slot <= kLineup) return formationSpot(formation, slot);
  if (slot > kLineup) return benchSpot(slot);
  return {kKeeperX, kKeeperY};
}

Point benchSpot(int slot) {
  // Two pairs and one below them, beside the pitch.
  switch (slot) {
    case 12: return {1165, 345};
    case 13: return {1295, 345};
    case 14: return {1165, 505};
    case 15: return {1295, 505};
    default: return {1230, 665};
  }
}

// A column under the help button, its last button clear of the coach's megaphone below it.
Point formationButtonSpot(int formation) { return {1445, 330 + 87.0 * (formation - 1)}; }

std::string rowLetter(double y) {
  if (approxEq(y, kKeeperY)) return "G";
  if (approxEq(y, kDefenceY)) return "D";
  if (approxEq(y, kMidfieldY)) return "M";
  if (approxEq(y, kAttackY)) return "A";
  return "";
}

// A line-up card standing between rows gets the row letter "", which matches no player's letter,
// so it counts as out of position too. The bench is exempt through the slot range.
bool outOfPosition(const std::string& letter, int slot, double y) {
  if (slot < 1 || slot > kLineup || letter == "E") return false;
  return rowLetter(y) != letter;
}

std::int64_t countedRating(std::int64_t rating, const std::string& letter, int slot, double y, bool sentOff) {
  if (sentOff) return 0;
  return outOfPosition(letter, slot, y) ? rating - kOutOfPositionPenalty : rating;
}

// Multiplying before dividing keeps the fraction in whole numbers: rating 75 with basic value
// 500000 gives 37500000 * 7 / 10 = 26250000.
std::int64_t marketValue(std::int64_t rating, std::int64_t basicValue) { return rating * basicValue * 7 / 10; }

std::string valueText(std::int64_t value) { return numText(static_cast<double>(value) / 1000000.0) + " MILLION"; }

Color positionColour(const std::string& letter) {
  if (letter == "A") return Color::rgb(112, 229, 44);
  if (letter == "M") return Color::rgb(255, 212, 0);
  if (letter == "D") return Color::rgb(255, 25, 25);
  // Goalkeepers share this colour with every unknown letter, including the "E" of an empty slot.
  return Color::rgb(22, 27, 229);
}

int letterIconFrame(const std::string& letter) {
  if (letter == "G") return 0;
  if (letter == "D") return 1;
  if (letter == "M") return 2;
  if (letter == "A") return 3;
  return -1;
}

}  // namespace tovik::squadlayout
