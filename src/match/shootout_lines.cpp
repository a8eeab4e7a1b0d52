/*
 * Builds the 13 commentary lines of one shoot-out table. loadPenaltyTable gets the path from
 * penaltyTableFile, reads the text and hands it to parsePenaltyLines, which splits, cleans and
 * unescapes the rows. The loader then fills whatever is lacking by position. Nothing is kept
 * between calls, so each load asks the data again.
 */
#include "match/shootout_lines.h"

#include <cstddef>
#include <optional>

#include "platform/data_files.h"
#include "platform/utf8.h"

namespace tovik {

namespace {

// Far above what 13 lines need; a bigger file is not read.
constexpr std::size_t kMaxTableBytes = 64 * 1024;

// The escapes of a row: "\n" a line break, "\\" a backslash.
std::string unescape(const std::string& row) {
  std::string out;
  out.reserve(row.size());
  for (std::size_t i = 0; i < row.size(); ++i) {
    // Both characters of an escape are consumed together, so two backslashes followed by n give
    // one backslash and a plain n, not a line break. A lone backslash ending the row has no
    // partner and is copied.
    if (row[i] == '\\' && i + 1 < row.size() && (row[i + 1] == 'n' || row[i + 1] == '\\')) {
      out += row[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += row[i];
    }
  }
  return out;
}

// Also true for an empty string, which lets the parser call row.front() after this test.
bool blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

std::string penaltyTableFile(PenaltyTable t) {
  const char* name = "opening";
  switch (t) {
    case PenaltyTable::Opening: name = "opening"; break;
    case PenaltyTable::ClubBuildup: name = "club"; break;
    case PenaltyTable::OpponentBuildup: name = "opponent"; break;
    case PenaltyTable::Goal: name = "goal"; break;
    case PenaltyTable::Miss: name = "miss"; break;
  }
  return std::string("commentary/penalties_") + name + ".txt";
}

const char* fallbackPenaltyLine(PenaltyTable t) {
  switch (t) {
    case PenaltyTable::Opening: return "Here we go, the shoot-out begins! \n We take the first kick...";
    case PenaltyTable::ClubBuildup: return "Our next taker steps up... \n Come on!";
    case PenaltyTable::OpponentBuildup: return "Their next taker steps up... \n Stay big, keeper!";
    case PenaltyTable::Goal: return "Into the net! \n GOAL!";
    case PenaltyTable::Miss: return "Kept out! \n MISSED!";
  }
  return "";
}

std::vector<std::string> parsePenaltyLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last row without a line end still counts: in "a\nb" the second search fails, end becomes
    // 3, start becomes 4 and the loop stops.
    if (end == std::string::npos) end = text.size();
    // Cleaning drops a CR line end with every other control character.
    const std::string row = utf8Clean(text.substr(start, end - start));
    start = end + 1;
    if (blank(row) || row.front() == '#') continue;
    // Unescaping comes after cleaning, which would otherwise drop the line breaks it makes.
    out.push_back(unescape(row));
  }
  return out;
}

PenaltyLines loadPenaltyTable(const DataFiles* data, PenaltyTable t) {
  std::vector<std::string> rows;
  if (data) {
    if (std::optional<std::string> text = data->read(penaltyTableFile(t), kMaxTableBytes)) rows = parsePenaltyLines(*text);
  }
  PenaltyLines lines;
  // With 10 rows, entries 0 to 9 come from the file and 10 to 12 are built in; null data leaves
  // rows empty.
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = i < rows.size() ? rows[i] : fallbackPenaltyLine(t);
  return lines;
}

}  // namespace tovik
