// The opponents' name table: how its lines are read and what a missing or useless table gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "match/opponent_names.h"
#include "match_fixture.h"
#include "platform/log.h"
#include "support/scratch_dir.h"

namespace tovik::test {
namespace {

// Feeds name tables to the parser as bytes and to the loader as files, and compares the rows that
// come back. The parser keeps names that ask for a new opponent as ordinary rows and counts the
// lines it leaves out; asksForNewOpponent tells requests from names later. The loader goes back to
// the built-in names when no row is usable. A case that gives no counts expects both to be 0.
struct ParseCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> rows;
  int bad = 0, misnumbered = 0;
};

class OpponentNamesParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(OpponentNamesParse, ReadsEachLineAsItsRow) {
  const ParseCase& c = GetParam();
  OpponentNameTable t = parseOpponentNames(c.bytes);
  EXPECT_EQ(t.rows, c.rows) << c.what;
  EXPECT_EQ(t.badLines, c.bad) << c.what;
  EXPECT_EQ(t.misnumbered, c.misnumbered) << c.what;
}

// In the case with six bad lines, Theta carries number 2 and is the second row kept, so nothing is
// misnumbered: numbers are held against the kept rows, not the lines of the file. Gamma with
// number 3 in second place counts as one. Empty lines count as neither.
INSTANTIATE_TEST_SUITE_P(
    Match, OpponentNamesParse,
    ::testing::Values(
        ParseCase{"plain rows, no final line break", "1;Alpha\n2;Beta", {"Alpha", "Beta"}},
        ParseCase{"CR before LF dropped, other blanks kept", "1; Alpha \r\n2;Beta\r\n", {" Alpha ", "Beta"}},
        ParseCase{"everything after the first ';' is the name", "1;A;B;C\n", {"A;B;C"}},
        ParseCase{"empty and blank names are rows", "1;\n2; \n", {"", " "}},
        ParseCase{"byte-order mark skipped", "\xEF\xBB\xBF" "1;Alpha\n", {"Alpha"}},
        ParseCase{"lines without a number in front left out",
                  "1;Alpha\nBeta\n;Gamma\nx;Delta\n0;Eps\n-2;Zeta\n 3;Eta\n2;Theta\n",
                  {"Alpha", "Theta"}, 6, 0},
        ParseCase{"empty lines are no rows", "\n1;Alpha\n\n\r\n2;Beta\n", {"Alpha", "Beta"}},
        ParseCase{"a gap in the numbers is noted, the row kept", "1;Alpha\n3;Gamma\n", {"Alpha", "Gamma"}, 0, 1},
        ParseCase{"nothing", "", {}}));

TEST(OpponentNames, FixtureTableReadsEveryRow) {
  const std::vector<std::string> rows = fixtureNames();
  ASSERT_EQ(rows.size(), 9u);
  // The loader keeps the full name; the cut to 19 characters belongs to the roll.
  EXPECT_EQ(rows[0], "Κεραυνοί του Βουνού Πάνω Χωριό");
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], " ");
  EXPECT_EQ(rows[8], "Semi;Colon Athletic");
}

TEST(OpponentNames, RequestsAreNoNames) {
  // The match is exact: one blank is a request, two are a name, and case and trailing blanks
  // matter.
  for (const char* s : {"", " ", "noone", "none"}) EXPECT_TRUE(asksForNewOpponent(s)) << '"' << s << '"';
  for (const char* s : {"  ", "None", "nonee", "noone ", "x"}) EXPECT_FALSE(asksForNewOpponent(s)) << '"' << s << '"';
}

TEST(OpponentNames, MissingOrUselessTableFallsBackToTheBuiltInNames) {
  ScratchDir dir;
  // ofstream makes no folders, so this one has to exist before a table is written.
  std::filesystem::create_directories(dir.path() / "names");
  FolderDataFiles files(dir.path());
  Log log;
  // Missing.
  EXPECT_EQ(loadOpponentNames(&files, &log), builtInOpponentNames());
  EXPECT_FALSE(log.lines().empty());
  EXPECT_EQ(loadOpponentNames(nullptr, nullptr), builtInOpponentNames());
  // Only requests and unreadable lines.
  log.clear();
  {
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // loader reads them.
    std::ofstream(dir.path() / kOpponentNamesFile, std::ios::binary) << "1;none\n2;\n3;noone\nrubbish\n";
  }
  EXPECT_EQ(loadOpponentNames(&files, &log), builtInOpponentNames());
  EXPECT_GE(log.lines().size(), 2u);  // the unreadable line and the fallback
  // Not a file.
  std::filesystem::remove(dir.path() / kOpponentNamesFile);
  std::filesystem::create_directories(dir.path() / kOpponentNamesFile);
  EXPECT_EQ(loadOpponentNames(&files, nullptr), builtInOpponentNames());
  // The built-in names are names a roll shows.
  for (const std::string& n : builtInOpponentNames()) {
    EXPECT_FALSE(asksForNewOpponent(n));
    // size() counts bytes, which are never fewer than the characters, so this bound is the
    // stricter one.
    EXPECT_LE(n.size(), Opponent::kNameChars);
  }
}

}  // namespace
}  // namespace tovik::test
