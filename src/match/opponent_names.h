#pragma once
// The table of the opponents' display names: one name a row, rows numbered from 1. Read from the
// game's data (names/opponent_names.txt); a missing or damaged table falls back to a short list
// of our own, so the opponent always has a name to roll.
#include <string>
#include <string_view>
#include <vector>

namespace tovik {

class DataFiles;
class Log;

inline constexpr char kOpponentNamesFile[] = "names/opponent_names.txt";
// The number of rows the game's table holds; a roll draws a row from 1 to this.
inline constexpr int kOpponentNameRows = 820;

// What a read of the table's bytes gives: the names in row order and what was wrong with it.
struct OpponentNameTable {
  std::vector<std::string> rows;  // row k is rows[k - 1]
  int badLines = 0;               // lines without "<number>;" in front, left out
  int misnumbered = 0;            // lines kept whose number is not the next one
};

// One line is "<number>;<name>": the name is everything after the first ';' to the end of the
// line (a '\r' before the line break is dropped, nothing else is trimmed). A first-line byte-order
// mark is skipped; a line that is empty (the file's last line break) is no row.
OpponentNameTable parseOpponentNames(std::string_view bytes);

// The table from the data, or the built-in names when it is missing or holds no name a roll can
// show; whatever was wrong with it goes into the log.
std::vector<std::string> loadOpponentNames(const DataFiles* data, Log* log);

// Names the game reads as a request for a new opponent, never as a name: "", " ", "noone", "none".
bool asksForNewOpponent(const std::string& name);

// The names the game falls back to.
const std::vector<std::string>& builtInOpponentNames();

}  // namespace tovik
