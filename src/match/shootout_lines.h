#pragma once
// The commentary of the penalty shoot-out: five tables of 13 lines each, read from the data when
// the shoot-out starts (commentary/penalties_<table>.txt).
//
// A table file holds one line a row, in the order the lines are numbered. A row starting with '#'
// is a note and a blank row is skipped; in a line "\n" stands for a line break and "\\" for a
// backslash (a backslash before anything else stays as it is). Carriage returns and other control
// characters are dropped. Rows past the 13th are never told.
//
// A missing or unreadable table, or one with fewer than 13 lines, does not stop the shoot-out:
// every line the table lacks is the table's built-in line.
#include <array>
#include <string>
#include <vector>

namespace tovik {

class DataFiles;

enum class PenaltyTable {
  Opening,          // before the club's first kick
  ClubBuildup,      // before each later kick of the club
  OpponentBuildup,  // before each kick of the opponent
  Goal,             // right after a kick that went in
  Miss,             // right after a kick that was saved or missed
};

inline constexpr int kPenaltyLineCount = 13;
using PenaltyLines = std::array<std::string, kPenaltyLineCount>;

inline constexpr std::array<PenaltyTable, 5> kPenaltyTables = {
    PenaltyTable::Opening, PenaltyTable::ClubBuildup, PenaltyTable::OpponentBuildup, PenaltyTable::Goal,
    PenaltyTable::Miss};

// The table's file in the data, e.g. "commentary/penalties_opening.txt".
std::string penaltyTableFile(PenaltyTable t);
// The line told in place of one the table lacks.
const char* fallbackPenaltyLine(PenaltyTable t);

// The lines of a table file's text, in order (all of them, also past the 13th).
std::vector<std::string> parsePenaltyLines(const std::string& text);

// The table's 13 lines from the data; a line the data lacks is the built-in line.
PenaltyLines loadPenaltyTable(const DataFiles* data, PenaltyTable t);

}  // namespace tovik
