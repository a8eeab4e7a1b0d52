// The shoot-out's line tables as the game reads them: notes, blank rows, escapes and CR line ends,
// and a table that is missing, short, long or not readable.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "match/shootout_lines.h"
#include "platform/data_files.h"

namespace tovik::test {
namespace {

// Data holding just the files a test gives it.
struct GivenFiles : DataFiles {
  // Contents by path; a path without an entry counts as a missing file.
  std::map<std::string, std::string> files;
  // A missing file and one over maxBytes give the same empty result, so the loader cannot tell
  // them apart. A file of exactly maxBytes is still read.
  std::optional<std::string> readValid(const std::string& path, std::size_t maxBytes) const override {
    auto it = files.find(path);
    if (it == files.end() || it->second.size() > maxBytes) return std::nullopt;
    return it->second;
  }
  bool existsValid(const std::string& path) const override { return files.count(path) != 0; }
};

TEST(ShootoutLines, RowsAreLinesWithTheirEscapesNotesAndBlankRowsLeftOut) {
  // In these literals \\n is a backslash and an n in the file, which the parser turns into a line
  // break, while \n ends the row. Two backslashes become one, and the unknown escape \t keeps both
  // its characters.
  const std::string text =
      "# a note\n"
      "First row \\n second row\r\n"
      "\n"
      "   \n"
      "A back\\\\slash, a \\t left as it is\n"
      "#another note\n"
      "Last row without a line end";
  const std::vector<std::string> want = {"First row \n second row", "A back\\slash, a \\t left as it is",
                                         "Last row without a line end"};
  EXPECT_EQ(parsePenaltyLines(text), want);
  EXPECT_TRUE(parsePenaltyLines("").empty());
  // A lone backslash at the end has nothing to escape and stays.
  EXPECT_EQ(parsePenaltyLines("ends in a backslash \\"), std::vector<std::string>{"ends in a backslash \\"});
  // Control characters are dropped, so the box shows what the file says.
  EXPECT_EQ(parsePenaltyLines("a\tb\x01" "c\n"), std::vector<std::string>{"abc"});
}

TEST(ShootoutLines, EveryTableHasItsOwnFile) {
  const std::map<PenaltyTable, std::string> want = {
      {PenaltyTable::Opening, "commentary/penalties_opening.txt"},
      {PenaltyTable::ClubBuildup, "commentary/penalties_club.txt"},
      {PenaltyTable::OpponentBuildup, "commentary/penalties_opponent.txt"},
      {PenaltyTable::Goal, "commentary/penalties_goal.txt"},
      {PenaltyTable::Miss, "commentary/penalties_miss.txt"}};
  // at() throws for a table that has no entry above, so a value added to kPenaltyTables needs its
  // file name here too.
  for (PenaltyTable t : kPenaltyTables) EXPECT_EQ(penaltyTableFile(t), want.at(t));
}

TEST(ShootoutLines, AMissingShortOrOverlongTableIsFilledWithTheBuiltInLine) {
  GivenFiles data;
  const std::string goal = penaltyTableFile(PenaltyTable::Goal);
  const std::string miss = penaltyTableFile(PenaltyTable::Miss);
  data.files[goal] = "one \\n GOAL!\ntwo \\n GOAL!\n";
  std::string many;
  // Row i must land at index i - 1, so index 12 holds "miss 13"; the table keeps the file's order
  // from the top.
  for (int i = 1; i <= 20; ++i) many += "miss " + std::to_string(i) + "\n";
  data.files[miss] = many;
  // 71,680 bytes must stay above the loader's size limit, or readValid would hand the text over
  // and this case would no longer test an unreadable file.
  data.files[penaltyTableFile(PenaltyTable::Opening)] = std::string(70 * 1024, 'x');  // past any table

  const PenaltyLines goals = loadPenaltyTable(&data, PenaltyTable::Goal);
  EXPECT_EQ(goals[0], "one \n GOAL!");
  EXPECT_EQ(goals[1], "two \n GOAL!");
  for (std::size_t i = 2; i < goals.size(); ++i) EXPECT_EQ(goals[i], fallbackPenaltyLine(PenaltyTable::Goal));
  const PenaltyLines misses = loadPenaltyTable(&data, PenaltyTable::Miss);
  EXPECT_EQ(misses[0], "miss 1");
  EXPECT_EQ(misses[12], "miss 13");
  // Opening has the oversized file and ClubBuildup has none; both must give the built-in line in
  // every slot, as must a null data pointer.
  for (PenaltyTable t : {PenaltyTable::Opening, PenaltyTable::ClubBuildup}) {
    for (const std::string& line : loadPenaltyTable(&data, t)) EXPECT_EQ(line, fallbackPenaltyLine(t));
    for (const std::string& line : loadPenaltyTable(nullptr, t)) EXPECT_EQ(line, fallbackPenaltyLine(t));
  }
  for (PenaltyTable t : kPenaltyTables) {
    const std::string line = fallbackPenaltyLine(t);
    // The built-in line must hold a real line break, not the two-character escape used in the
    // files.
    EXPECT_NE(line.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace tovik::test
