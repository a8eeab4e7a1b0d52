#include "match/commentary.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/global_keys.h"
#include "match/metext.h"
#include "platform/data_files.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "platform/utf8.h"
#include "platform/world.h"

namespace tovik {

namespace {

// The first row an event table tells, and the kick-off table's.
constexpr int kFirstEventRow = 3;
constexpr int kFirstKickOffRow = 2;

// A table is a few kilobytes; anything near this is not one.
constexpr std::size_t kMaxTable = std::size_t{1} << 20;

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// The characters an entry loses at its end: the right single quotation mark, '/', '%' and the
// control character U+0096 that a table saved in another code page leaves behind.
bool trailingJunk(char32_t c) { return c == U'\u2019' || c == U'/' || c == U'%' || c == U'\u0096'; }

// The text without the junk at its end, found in one walk (a bad byte is a character of its own,
// never junk): it ends after its last character that is not junk.
std::string withoutTrailingJunk(const std::string& s) {
  std::size_t keep = 0;
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Char c = utf8At(s, i);
    i += c.len;
    if (!c.valid || !trailingJunk(c.cp)) keep = i;
  }
  return s.substr(0, keep);
}

std::string fill(std::string part, const std::string& name) {
  replaceAll(part, "{X}", name);
  replaceAll(part, "{C}", ",");
  replaceAll(part, "{A}", "'");
  replaceAll(part, "{P}", "...");
  replaceAll(part, "\xC2\xA3", "");  // the pound sign
  return part;
}

bool load(World& w, CommentaryState& s, int kind, int firstRow, const std::string& name) {
  std::optional<CommentaryLine> line = drawCommentary(w.svc().data, *w.svc().random, kind, firstRow, name);
  s.lineLoaded = line.has_value();
  if (!line) return false;
  s.comline4 = std::move(line->buildup);
  s.comline3 = std::move(line->outcome);
  return true;
}

}  // namespace

std::optional<std::string> boxText(const CommentaryState& s) {
  switch (s.text_current) {
    case 0:
      if (s.comline.empty()) return std::nullopt;
      return s.comline;
    case 2:
      if (!s.lineLoaded) return std::nullopt;
      return s.comline3;
    case 3:
      if (!s.lineLoaded) return std::nullopt;
      return s.comline4;
    default:
      return std::nullopt;
  }
}

std::string commentaryTable(int kind) { return "commentary/c" + std::to_string(kind) + ".csv"; }

CommentaryLine tellEntry(const std::string& entry, const std::string& name) {
  const std::string e = withoutTrailingJunk(entry);
  CommentaryLine out;
  const std::size_t semi = e.find(';');
  if (semi == std::string::npos) {
    out.outcome = fill(e, name);
  } else {
    out.buildup = fill(e.substr(0, semi), name);
    out.outcome = fill(e.substr(semi + 1), name);
  }
  return out;
}

std::optional<CommentaryLine> drawCommentary(const DataFiles* data, Random& random, int kind, int firstRow,
                                             const std::string& name) {
  if (!data) return std::nullopt;
  std::optional<std::string> bytes = data->read(commentaryTable(kind), kMaxTable);
  if (!bytes) return std::nullopt;
  const CsvGrid grid = Storage::parseCsv(*bytes);
  const int rows = static_cast<int>(grid.size());
  if (rows <= firstRow) return std::nullopt;
  const int row = std::clamp(static_cast<int>(std::floor(random.randomRange(firstRow, rows))), firstRow, rows - 1);
  const std::vector<std::string>& cells = grid[static_cast<std::size_t>(row)];
  return tellEntry(cells.empty() ? std::string() : cells[0], name);
}

bool me_loadcommentary(World& w, CommentaryState& s) {
  const bool side2 = s.teamkleur == 2;
  s.type = side2 ? s.type2 : s.type1;
  if (s.type == 0) return false;
  if (!load(w, s, s.type, kFirstEventRow, side2 ? s.playername2 : s.playername)) return false;
  s.text_current = 3;
  openCommentaryBox(w);
  return true;
}

bool me_loadfirstcomment(World& w, CommentaryState& s) {
  const bool side2 = s.teamkleur == 2;
  s.type = side2 ? s.type2 : s.type1;
  if (s.type == 0) return false;
  // No player is set at the kick-off: "{X}" stays empty there.
  return load(w, s, kKickOffKind, kFirstKickOffRow, side2 ? s.playername2 : s.playername);
}

void setKickOffText(World& w, CommentaryState& s, bool secondHalf) {
  Globals& g = w.globals();
  if (secondHalf) {
    s.comline = g.text(global::kickoffcomment);
    return;
  }
  if (!me_loadfirstcomment(w, s)) return;
  s.comline = s.comline4;
  g.set(global::kickoffcomment, s.comline3);
}

std::string string_wrap_char_based_soft(const std::string& text, int linechars, int range) {
  // Byte offset of each character's start, 1-based: starts[p] for position p, starts[T + 1] the end.
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < text.size(); i += utf8At(text, i).len) starts.push_back(i);
  starts.push_back(text.size());
  const long total = static_cast<long>(starts.size()) - 2;
  auto isSpace = [&](long p) { return text[starts[static_cast<std::size_t>(p)]] == ' '; };
  const long lineLen = std::max(linechars, 1);

  std::string out;
  out.reserve(text.size() + text.size() / static_cast<std::size_t>(lineLen) + 1);
  long start = 1;
  while (start <= total) {
    const long end = std::min(start + lineLen - 1, total);
    long cut = end;
    if (end < total) {
      bool found = false;
      for (long p = end; p >= end - range && p > start; --p)
        if (isSpace(p)) {
          cut = p;
          found = true;
          break;
        }
      for (long p = end + 1; !found && p <= std::min(end + range, total); ++p)
        if (isSpace(p) || p == total) {
          cut = p;
          found = true;
        }
    }
    out.append(text, starts[static_cast<std::size_t>(start)],
               starts[static_cast<std::size_t>(cut) + 1] - starts[static_cast<std::size_t>(start)]);
    if (cut < total) out += '\n';
    start = cut + 1;
  }
  return out;
}

}  // namespace tovik
