// The opponents' name table comes from the data as outside bytes: whatever it holds, every line
// is a row or counted as unreadable, no name spans a line, and what the opponent rolls from is a
// list with at least one name it can show.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_files.h"
#include "match/opponent_names.h"
#include "platform/log.h"

namespace {

using namespace tovik;

// The lines of the table that are not empty (a CR before the line break does not count).
int filledLines(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  int n = 0;
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) ++n;
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const OpponentNameTable table = parseOpponentNames(bytes);
  if (static_cast<int>(table.rows.size()) + table.badLines != filledLines(bytes)) std::abort();
  if (table.misnumbered < 0 || table.misnumbered > static_cast<int>(table.rows.size())) std::abort();
  for (const std::string& row : table.rows)
    if (row.find('\n') != std::string::npos) std::abort();

  fuzzing::GivenData files;
  files.files[kOpponentNamesFile] = bytes;
  Log log;
  const std::vector<std::string> names = loadOpponentNames(&files, &log);
  if (std::all_of(names.begin(), names.end(), asksForNewOpponent)) std::abort();
  const bool usable = !std::all_of(table.rows.begin(), table.rows.end(), asksForNewOpponent);
  if (names != (usable ? table.rows : builtInOpponentNames())) std::abort();
  return 0;
}
