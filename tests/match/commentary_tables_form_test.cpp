// Checks the nine shipped commentary tables against the form the match commentary reads: one entry
// a row in column 0, "build-up;outcome", the top rows left to headers and notes, only the four
// known tokens, a player named in every event line and in no kick-off or filler line, no word that
// takes a side (both sides share the tables), and both parts short enough to be typed out inside a
// box's life. Plain std parsing on purpose, so a broken loader elsewhere cannot hide a broken file.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "platform/utf8.h"
#include "commentary_form.h"
#include "support/data_dir.h"

namespace {

using tovik::test::sideWord;

constexpr int kMinUsableRows = 15;
// A box lives 200 frames and types 0.7 characters a frame: 120 characters are out by frame 172.
constexpr std::size_t kMaxFilledChars = 120;
// A long display name, put in for "{X}" when the length is measured.
const std::string kLongName = "Abcdefghijkl";

struct TableCase {
  const char* file;
  int firstUsableRow;  // the rows above are never picked
  bool namesPlayer;    // event lines name the event's player; kick-off and filler lines do not
};

const TableCase kTables[] = {
    {"c1.csv", 3, true},   // goal
    {"c2.csv", 3, true},   // yellow card
    {"c3.csv", 3, true},   // red card
    {"c4.csv", 3, true},   // missed chance
    {"c5.csv", 3, true},   // penalty goal
    {"c6.csv", 3, true},   // penalty miss
    {"c7.csv", 3, true},   // second yellow, sent off
    {"c8.csv", 2, false},  // kick-off pairs
    {"c9.csv", 3, false},  // filler pairs
};

void PrintTo(const TableCase& t, std::ostream* os) { *os << t.file; }

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// A part as the box shows it: tokens expanded, the pound sign gone.
std::string filled(std::string part) {
  replaceAll(part, "{X}", kLongName);
  replaceAll(part, "{C}", ",");
  replaceAll(part, "{A}", "'");
  replaceAll(part, "{P}", "...");
  replaceAll(part, "\xC2\xA3", "");
  return part;
}

// Why a row cannot stand in any row of a table (column 0 must be the whole row), or "".
std::string rowFormProblem(const std::string& row) {
  if (row.find(',') != std::string::npos) return "holds a bare comma, which would end column 0";
  if (row.find('"') != std::string::npos) return "holds a double quote, which would start a quoted field";
  if (row.find("\xC2\xA3") != std::string::npos) return "holds a pound sign, which the game removes";
  if (row.back() == ' ' || row.back() == '\t') return "ends in a blank";
  for (std::size_t at = row.find('{'); at != std::string::npos; at = row.find('{', at + 1)) {
    const std::string token = row.substr(at, 3);
    if (token != "{X}" && token != "{C}" && token != "{A}" && token != "{P}")
      return "holds an unknown token at byte " + std::to_string(at);
  }
  if (row.find('}') != std::string::npos) {
    std::string rest = row;
    for (const char* t : {"{X}", "{C}", "{A}", "{P}"}) replaceAll(rest, t, "");
    if (rest.find('}') != std::string::npos) return "holds a '}' outside a token";
  }
  return "";
}

// Why a row that may be picked is unfit to tell, or "".
std::string entryProblem(const std::string& row, bool namesPlayer) {
  if (std::string p = rowFormProblem(row); !p.empty()) return p;
  const std::size_t semi = row.find(';');
  if (semi == std::string::npos) return "has no ';' between build-up and outcome";
  const std::string buildup = row.substr(0, semi);
  const std::string outcome = row.substr(semi + 1);
  if (buildup.empty() || outcome.empty()) return "has an empty build-up or outcome";
  // The loader trims these off the entry's end before it splits it.
  const char32_t last = tovik::utf8Decode(row).back();
  if (last == U'/' || last == U'%' || last == 0x2019 || last == 0x96)
    return "ends in a character the loader trims off";
  const bool named = (buildup + outcome).find("{X}") != std::string::npos;
  if (namesPlayer && !named) return "names no player ({X}) in build-up or outcome";
  if (!namesPlayer && named) return "puts in a player name ({X}) where no player is set";
  for (const std::string& part : {buildup, outcome}) {
    const std::string shown = filled(part);
    if (std::string w = sideWord(shown); !w.empty()) return "takes a side with the word '" + w + "'";
    if (std::size_t n = tovik::utf8Length(shown); n > kMaxFilledChars)
      return "has a part of " + std::to_string(n) + " characters once filled, over 120";
  }
  return "";
}

class CommentaryTablesForm : public ::testing::TestWithParam<TableCase> {
 protected:
  void SetUp() override {
    path_ = tovik::test::commentaryPath(GetParam().file);
    std::optional<std::string> bytes = tovik::test::commentaryBytes(GetParam().file);
    ASSERT_TRUE(bytes) << "cannot read " << path_;
    text_ = std::move(*bytes);
    ASSERT_FALSE(text_.empty()) << path_ << " is empty";
    std::istringstream lines(text_);
    for (std::string line; std::getline(lines, line);) rows_.push_back(line);
  }

  std::string path_;
  std::string text_;
  std::vector<std::string> rows_;
};

TEST_P(CommentaryTablesForm, FileIsPlainUtf8WithLfLineEnds) {
  EXPECT_NE(text_.rfind("\xEF\xBB\xBF", 0), 0u) << path_ << " starts with a byte-order mark";
  EXPECT_EQ(text_.find('\r'), std::string::npos) << path_ << " holds a carriage return";
  EXPECT_EQ(text_.back(), '\n') << "the last row has no line end";
  EXPECT_EQ(text_.find("\n\n"), std::string::npos) << path_ << " holds an empty row";
  EXPECT_NE(text_.front(), '\n') << path_ << " starts with an empty row";
  for (std::size_t i = 0; i < text_.size();) {
    const tovik::Utf8Char ch = tovik::utf8At(text_, i);
    ASSERT_TRUE(ch.valid) << path_ << " is not valid UTF-8 at byte " << i;
    EXPECT_FALSE(ch.cp != '\n' && (ch.cp < 0x20 || (ch.cp >= 0x7F && ch.cp <= 0x9F)))
        << path_ << " holds a control character at byte " << i;
    i += ch.len;
  }
}

TEST_P(CommentaryTablesForm, EveryRowIsOneColumnOfKnownTokens) {
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (rows_[r].empty()) continue;  // reported as an empty row above
    const std::string problem = rowFormProblem(rows_[r]);
    EXPECT_EQ(problem, "") << GetParam().file << " row " << r << " '" << rows_[r] << "' " << problem;
  }
}

TEST_P(CommentaryTablesForm, HoldsEnoughEntriesBelowTheSkippedRows) {
  const int usable = static_cast<int>(rows_.size()) - GetParam().firstUsableRow;
  EXPECT_GE(usable, kMinUsableRows) << GetParam().file << " has too few rows a match can pick";
}

TEST_P(CommentaryTablesForm, EveryPickableEntryIsFitToTell) {
  for (std::size_t r = static_cast<std::size_t>(GetParam().firstUsableRow); r < rows_.size(); ++r) {
    if (rows_[r].empty()) continue;
    const std::string problem = entryProblem(rows_[r], GetParam().namesPlayer);
    EXPECT_EQ(problem, "") << GetParam().file << " row " << r << " '" << rows_[r] << "' " << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, CommentaryTablesForm, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                           return std::string(info.param.file).substr(0, 2);
                         });

// The checks above must see the faults a hand-written table is prone to.
struct BadEntry {
  const char* fault;
  const char* row;
  bool namesPlayer;
};

class CommentaryTablesChecker : public ::testing::TestWithParam<BadEntry> {};

TEST_P(CommentaryTablesChecker, FlagsTheFault) {
  EXPECT_NE(entryProblem(GetParam().row, GetParam().namesPlayer), "") << "'" << GetParam().row << "' passed";
}

void PrintTo(const BadEntry& e, std::ostream* os) { *os << e.fault; }

const BadEntry kBadEntries[] = {
    {"BareComma", "{X} shoots, scores;GOAL!", true},
    {"SideWord", "{X} shoots;GOAL for us!", true},
    {"SideWordBehindAToken", "We{A}re off!;Second half!", false},
    {"NoPlayerNamed", "A shot;GOAL!", true},
    {"PlayerInAFiller", "A dog on the pitch;{X} chases it", false},
    {"UnknownToken", "{X} shoots{N};GOAL!", true},
    {"NoOutcome", "{X} shoots and scores", true},
    {"EmptyBuildup", ";GOAL for {X}!", true},
    {"TrimmedByTheLoader", "{X} shoots;GOAL 100%", true},
    {"PoundSign", "{X} shoots;\xC2\xA3GOAL!", true},
    {"OverLongOnceFilled", "{X} {X} {X} {X} {X} {X} {X} {X} {X} {X};GOAL!", true},
};

INSTANTIATE_TEST_SUITE_P(Faults, CommentaryTablesChecker, ::testing::ValuesIn(kBadEntries),
                         [](const ::testing::TestParamInfo<BadEntry>& info) {
                           return std::string(info.param.fault);
                         });

}  // namespace
