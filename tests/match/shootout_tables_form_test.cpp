// Checks the five shipped line tables of the penalty shoot-out against the form the shoot-out's
// box shows: 13 lines each, every line two rows (one "\n" inside it), each row short enough for
// the box, no placeholder, the goal and miss lines ending with their outcome in capitals and
// taking no side (both sides share them). Plain std parsing on purpose, so a broken loader cannot
// hide a broken file.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commentary_form.h"
#include "support/data_dir.h"

namespace {

using tovik::test::sideWord;

constexpr int kLines = 13;
// The box is 1000 units wide and writes size 32 from 30 units in: 50 characters of the widest
// common letters still end inside its frame.
constexpr std::size_t kMaxRowChars = 50;

struct TableCase {
  const char* file;
  const char* outcomes;  // the words a line must end with, '|' between them; "" for any
  bool sideless;         // told for either side: no word that takes one
};

const TableCase kTables[] = {
    {"penalties_opening.txt", "", false},
    {"penalties_club.txt", "", false},
    {"penalties_opponent.txt", "", false},
    {"penalties_goal.txt", "GOAL!", true},
    {"penalties_miss.txt", "SAVED!|MISSED!", true},
};

void PrintTo(const TableCase& t, std::ostream* os) { *os << t.file; }

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool endsWithOneOf(const std::string& line, const std::string& outcomes) {
  std::istringstream words(outcomes);
  for (std::string w; std::getline(words, w, '|');)
    if (line.size() >= w.size() && line.compare(line.size() - w.size(), w.size(), w) == 0) return true;
  return false;
}

class ShootoutTablesForm : public ::testing::TestWithParam<TableCase> {
 protected:
  void SetUp() override {
    path_ = tovik::test::commentaryPath(GetParam().file);
    std::optional<std::string> bytes = tovik::test::commentaryBytes(GetParam().file);
    ASSERT_TRUE(bytes) << "cannot read " << path_;
    text_ = std::move(*bytes);
    std::istringstream rows(text_);
    for (std::string row; std::getline(rows, row);)
      if (!row.empty() && row[0] != '#') lines_.push_back(row);
  }
  std::string path_, text_;
  std::vector<std::string> lines_;
};

TEST_P(ShootoutTablesForm, IsPlainTextWithThirteenLines) {
  EXPECT_EQ(text_.find('\r'), std::string::npos) << path_ << " holds a carriage return";
  ASSERT_FALSE(text_.empty());
  EXPECT_EQ(text_.back(), '\n') << "the last row has no line end";
  for (unsigned char c : text_) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << path_ << " holds byte " << int(c);
  EXPECT_EQ(static_cast<int>(lines_.size()), kLines) << path_;
}

TEST_P(ShootoutTablesForm, EveryLineIsTwoRowsThatFitTheBox) {
  for (const std::string& line : lines_) {
    const std::size_t brk = line.find("\\n");
    ASSERT_NE(brk, std::string::npos) << "'" << line << "' has no line break";
    EXPECT_EQ(line.find('\\', brk + 2), std::string::npos) << "'" << line << "' has more than one escape";
    EXPECT_EQ(line.find('\\'), brk) << "'" << line << "' has an escape before its line break";
    for (const std::string& row : {line.substr(0, brk), line.substr(brk + 2)}) {
      EXPECT_FALSE(trim(row).empty()) << "'" << line << "' has an empty row";
      // The box puts one blank before the line; the rows keep their own blanks.
      EXPECT_LE(row.size() + 1, kMaxRowChars) << "'" << row << "' is too long for the box";
    }
    for (char c : std::string("{}%$<>_|"))
      EXPECT_EQ(line.find(c), std::string::npos) << "'" << line << "' looks like it holds a placeholder";
  }
}

TEST_P(ShootoutTablesForm, OutcomeLinesEndInCapitalsAndTakeNoSide) {
  for (const std::string& line : lines_) {
    if (*GetParam().outcomes) {
      EXPECT_TRUE(endsWithOneOf(line, GetParam().outcomes)) << "'" << line << "' does not end with its outcome";
    }
    if (GetParam().sideless) {
      EXPECT_EQ(sideWord(line), "") << "'" << line << "' takes a side";
    }
  }
}

TEST_P(ShootoutTablesForm, NoLineIsToldTwice) {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    for (std::size_t j = i + 1; j < lines_.size(); ++j) EXPECT_NE(lines_[i], lines_[j]);
}

INSTANTIATE_TEST_SUITE_P(Tables, ShootoutTablesForm, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                           std::string name = info.param.file;
                           name = name.substr(10, name.size() - 14);  // "penalties_" ... ".txt"
                           return name;
                         });

}  // namespace
