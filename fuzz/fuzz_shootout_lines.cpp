// The shoot-out's line tables come from the data as outside bytes: whatever a table holds, each
// of its 13 lines is text the board can show (no control character but its line breaks, no bad
// byte, never empty), read from the table or the table's built-in line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_files.h"
#include "match/shootout_lines.h"
#include "platform/utf8.h"

namespace {

using namespace tovik;

bool showable(const std::string& line) {
  if (line.empty()) return false;
  for (std::size_t i = 0; i < line.size();) {
    const Utf8Char c = utf8At(line, i);
    if (!c.valid) return false;
    if (c.cp != U'\n' && (c.cp < 0x20 || (c.cp >= 0x7F && c.cp <= 0x9F))) return false;
    i += c.len;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto rows = parsePenaltyLines(bytes);
  for (const std::string& row : rows)
    if (!showable(row)) std::abort();

  fuzzing::GivenData files;
  for (PenaltyTable t : kPenaltyTables) files.files[penaltyTableFile(t)] = bytes;
  for (PenaltyTable t : kPenaltyTables) {
    const PenaltyLines lines = loadPenaltyTable(&files, t);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!showable(lines[i])) std::abort();
      if (i < rows.size() ? lines[i] != rows[i] : lines[i] != fallbackPenaltyLine(t)) std::abort();
    }
  }
  return 0;
}
