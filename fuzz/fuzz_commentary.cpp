// The commentary tables come from the data as outside bytes: whatever a table holds, the board's
// loaders pick, clean and tell a line or none, and the box's wrap keeps every character and
// holds each line to its length, whatever the text, the line length and the range.
// The first two bytes of an input are the line length and the range (signed), the rest is the
// table; the same table stands for an event's and the kick-off's.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz_files.h"
#include "match/commentary.h"
#include "match/metext.h"
#include "platform/storage.h"
#include "platform/utf8.h"
#include "platform/world.h"

namespace {

using namespace tovik;

// The wrap's output is the text with line breaks put in between characters, and no line between
// two of them holds more than the line length and the range allow.
void checkWrap(std::string text, int linechars, int range) {
  const std::string asIs = string_wrap_char_based_soft(text, linechars, range);
  if (asIs.size() < text.size()) std::abort();
  // A line break of the text is a character like any other to the wrap; as a CR it cannot be
  // mistaken for one the wrap put in.
  std::replace(text.begin(), text.end(), '\n', '\r');
  const std::string out = string_wrap_char_based_soft(text, linechars, range);
  const long most = std::max(linechars, 1) + static_cast<long>(std::max(range, 0));
  std::size_t i = 0, j = 0;
  long chars = 0;
  while (j < out.size()) {
    const std::size_t len = i < text.size() ? utf8At(text, i).len : 0;
    if (len > 0 && out.compare(j, len, text, i, len) == 0) {
      i += len;
      j += len;
      ++chars;
    } else if (out[j] == '\n' && chars > 0 && i < text.size()) {
      if (chars > most) std::abort();
      chars = 0;
      ++j;
    } else {
      std::abort();
    }
  }
  if (i != text.size() || chars > most) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int linechars = static_cast<signed char>(data[0]);
  const int range = static_cast<signed char>(data[1]);
  const std::string table(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::string name = "Kovo Br\u00e4mble";

  // Cleaning and telling, for every entry the table holds and for the whole bytes as one entry.
  const CsvGrid grid = Storage::parseCsv(table);
  for (const auto& row : grid) {
    if (row.empty()) continue;
    const CommentaryLine told = tellEntry(row[0], name);
    if (row[0].find(';') == std::string::npos && !told.buildup.empty()) std::abort();
  }
  tellEntry(table, name);

  // Picking, through the data as the board reads it.
  fuzzing::GivenData files;
  for (int kind = 1; kind <= kFillerKind; ++kind) files.files[commentaryTable(kind)] = table;
  fuzzing::BareWorld bare(nullptr, &files, size);
  Random& random = bare.random;
  for (int firstRow : {0, 2, 3, 1000}) {
    const auto line = drawCommentary(&files, random, 1, firstRow, name);
    if (line.has_value() != (static_cast<int>(grid.size()) > firstRow)) std::abort();
  }
  if (drawCommentary(nullptr, random, 1, 3, name)) std::abort();
  if (drawCommentary(&files, random, 10, 3, name)) std::abort();  // no such table

  // The board's loaders, in a world of their own (no board: no box opens).
  World& world = bare.world;
  CommentaryState s;
  s.teamkleur = linechars & 3;
  s.type1 = 1 + (range & 7);
  s.type2 = (linechars >> 2) & 7;
  s.playername = name;
  s.playername2 = "";
  const bool loaded = me_loadcommentary(world, s);
  if (loaded != s.lineLoaded) std::abort();
  setKickOffText(world, s, false);
  setKickOffText(world, s, true);
  for (int current : {0, 2, 3}) {
    s.text_current = current;
    if (std::optional<std::string> text = boxText(s)) {
      checkWrap(*text, Metext::kLineChars, Metext::kRange);
      checkWrap(*text, linechars, range);
    }
  }

  // The wrap on the bytes themselves, also at the ends of what an int holds.
  checkWrap(table, linechars, range);
  checkWrap(table, INT_MAX, INT_MAX);
  checkWrap(table, INT_MIN, INT_MIN);
  checkWrap(table, 1, INT_MAX);
  checkWrap(table, INT_MAX, INT_MIN);
  return 0;
}
