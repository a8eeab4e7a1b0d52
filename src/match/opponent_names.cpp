/*
 * Turns the name table's bytes into a list the opponent can roll from, with a built-in list to
 * fall back on. loadOpponentNames reads the file, has it parsed and logs the counts of damaged
 * lines. Damage alone does not reject a table: it is replaced only if it can't be read or each of
 * its names is a request for a new opponent.
 */
#include "match/opponent_names.h"

#include <algorithm>
#include <optional>

#include "platform/data_files.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace tovik {

namespace {
// The whole table is a few tens of kilobytes; anything near this is not it.
constexpr std::size_t kMaxTable = std::size_t{1} << 20;
}  // namespace

OpponentNameTable parseOpponentNames(std::string_view bytes) {
  OpponentNameTable out;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    std::string_view line = bytes.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    // Moves past the break, or to the end when there is none, before a line can be skipped; so
    // each pass makes progress.
    pos = end == std::string_view::npos ? bytes.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const std::size_t semi = line.find(';');
    std::optional<int> number;
    if (semi != std::string_view::npos) number = parseWhole<int>(line.substr(0, semi), 1);
    if (!number) {
      ++out.badLines;
      continue;
    }
    // The number is checked but does not place the row. Lines numbered 1, 2, 4, 5 become rows 1 to
    // 4 and count two as misnumbered, since the gap shifts those after it.
    if (*number != static_cast<int>(out.rows.size()) + 1) ++out.misnumbered;
    // An empty name, as in "7;", is kept so that later rows hold their position; the roll passes
    // over it.
    out.rows.emplace_back(line.substr(semi + 1));
  }
  return out;
}

// The comparison is exact: "None" or two spaces count as names.
bool asksForNewOpponent(const std::string& name) {
  return name.empty() || name == " " || name == "noone" || name == "none";
}

// None of these may read as a request, since rollOpponent relies on this list to end its loop.
const std::vector<std::string>& builtInOpponentNames() {
  static const std::vector<std::string> names = {
      "Harbour Rovers",     "Mudbank Athletic", "Lazy Goalpost FC", "Crumbleton Town",
      "The Offside Owls",   "Puddle United",    "Gravel Park",      "Sprout Wanderers",
      "Real Muddypitch",    "Drizzleford City", "Kettle Albion",    "Backpass Boys",
  };
  return names;
}

std::vector<std::string> loadOpponentNames(const DataFiles* data, Log* log) {
  auto note = [log](const std::string& text) {
    if (log) log->line(text);
  };
  std::optional<std::string> bytes = data ? data->read(kOpponentNamesFile, kMaxTable) : std::nullopt;
  if (!bytes) {
    note(std::string(kOpponentNamesFile) + " missing or unreadable: the built-in opponent names are used");
    return builtInOpponentNames();
  }
  OpponentNameTable table = parseOpponentNames(*bytes);
  if (table.badLines > 0)
    note(std::string(kOpponentNamesFile) + ": " + std::to_string(table.badLines) + " unreadable lines left out");
  if (table.misnumbered > 0)
    note(std::string(kOpponentNamesFile) + ": " + std::to_string(table.misnumbered) + " rows out of order");
  // Also true for a table without rows.
  if (std::all_of(table.rows.begin(), table.rows.end(), asksForNewOpponent)) {
    note(std::string(kOpponentNamesFile) + " holds no usable name: the built-in opponent names are used");
    return builtInOpponentNames();
  }
  if (static_cast<int>(table.rows.size()) != kOpponentNameRows)
    note(std::string(kOpponentNamesFile) + ": " + std::to_string(table.rows.size()) + " rows");
  // A member of a local is not moved on return by itself; without std::move the list would be
  // copied.
  return std::move(table.rows);
}

}  // namespace tovik
