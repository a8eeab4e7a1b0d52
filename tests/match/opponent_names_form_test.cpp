// Checks the shipped table of opponent names against the form the game rolls from: rows 1 to 820
// in order, each `<number>;<name>`, names of 3 to 37 characters, and the mix the table is made to
// hold (how many long names, how many with accented or Greek letters, which names stand twice or
// more). Plain std parsing on purpose, so a broken loader elsewhere cannot hide a broken file.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "platform/utf8.h"
#include "support/data_dir.h"

namespace {

constexpr int kRowCount = 820;
constexpr std::size_t kMinChars = 3;
constexpr std::size_t kMaxChars = 37;
// The opponent's name box shows this many characters; longer names are cut there.
constexpr std::size_t kShownChars = 19;
constexpr int kLongRows = 137;
constexpr int kNonAsciiRows = 37;
constexpr int kGreekRows = 1;
constexpr int kRepeatedNames = 8;
constexpr int kRowsOfRepeatedNames = 21;

struct Row {
  int number = 0;
  std::string name;
  std::vector<char32_t> cps;
};

bool isGreek(char32_t cp) { return (cp >= 0x370 && cp <= 0x3FF) || (cp >= 0x1F00 && cp <= 0x1FFF); }

// Accented Latin letters: Latin-1 letters (not the multiplication and division signs) and
// Latin Extended-A and -B.
bool isLatinLetterBeyondAscii(char32_t cp) { return (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7); }

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// What the game takes for "no opponent": such a name, or such a cut of one, would read as none.
bool readsAsNoName(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s.empty() || s == "none" || s == "noone";
}

// Why a row's name is unfit to show, or "" when it is fine.
std::string nameProblem(const std::string& name) {
  for (std::size_t i = 0; i < name.size();) {
    tovik::Utf8Char ch = tovik::utf8At(name, i);
    if (!ch.valid) return "is not valid UTF-8 at byte " + std::to_string(i);
    if (isControl(ch.cp)) return "holds a control character";
    i += ch.len;
  }
  std::size_t chars = tovik::utf8Length(name);
  if (chars < kMinChars || chars > kMaxChars)
    return "is " + std::to_string(chars) + " characters long, not 3 to 37";
  if (name.find(';') != std::string::npos) return "holds a ';'";
  if (name.front() == ' ' || name.back() == ' ') return "has a leading or trailing blank";
  if (readsAsNoName(name)) return "reads as no name";
  if (readsAsNoName(tovik::utf8Left(name, kShownChars))) return "reads as no name once cut to 19 characters";
  return "";
}

class OpponentNamesForm : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (tovik::test::dataDir() / "names" / "opponent_names.txt").string();
    std::ifstream in(path_, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << path_;
    text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text_.empty()) << path_ << " is empty";
    std::istringstream lines(text_);
    std::string line;
    while (std::getline(lines, line)) {
      Row row;
      std::size_t semi = line.find(';');
      ASSERT_NE(semi, std::string::npos) << "line " << rows_.size() + 1 << " '" << line << "' has no ';'";
      const std::string digits = line.substr(0, semi);
      ASSERT_TRUE(!digits.empty() && digits.size() <= 3 &&
                  digits.find_first_not_of("0123456789") == std::string::npos)
          << "line " << rows_.size() + 1 << " does not start with a row number: '" << line << "'";
      row.number = std::stoi(digits);
      row.name = line.substr(semi + 1);
      row.cps = tovik::utf8Decode(row.name);
      rows_.push_back(row);
    }
  }

  std::string path_;
  std::string text_;
  std::vector<Row> rows_;
};

TEST_F(OpponentNamesForm, FileIsPlainUtf8WithLfLineEnds) {
  EXPECT_NE(text_.rfind("\xEF\xBB\xBF", 0), 0u) << path_ << " starts with a byte-order mark";
  EXPECT_EQ(text_.find('\r'), std::string::npos) << path_ << " holds a carriage return";
  EXPECT_EQ(text_.back(), '\n') << "the last row has no line end";
  EXPECT_EQ(text_.find("\n\n"), std::string::npos) << path_ << " holds an empty line";
}

TEST_F(OpponentNamesForm, RowsAreNumberedOneTo820InOrder) {
  ASSERT_EQ(static_cast<int>(rows_.size()), kRowCount) << path_ << " must hold rows 1 to 820";
  for (int i = 0; i < kRowCount; ++i)
    EXPECT_EQ(rows_[static_cast<std::size_t>(i)].number, i + 1)
        << "line " << i + 1 << " carries the wrong number";
}

TEST_F(OpponentNamesForm, EveryNameIsShowable) {
  for (const Row& r : rows_) {
    std::string problem = nameProblem(r.name);
    EXPECT_EQ(problem, "") << "row " << r.number << " name '" << r.name << "' " << problem;
  }
}

TEST_F(OpponentNamesForm, LongNamesAreAFixedShare) {
  int longRows = 0;
  for (const Row& r : rows_) longRows += r.cps.size() > kShownChars;
  EXPECT_EQ(longRows, kLongRows) << "rows with names longer than 19 characters";
}

TEST_F(OpponentNamesForm, AccentedAndGreekNamesAreAFixedFew) {
  int nonAscii = 0;
  int greek = 0;
  for (const Row& r : rows_) {
    bool beyondAscii = false;
    bool hasGreek = false;
    for (char32_t cp : r.cps) {
      if (cp < 0x80) continue;
      beyondAscii = true;
      hasGreek = hasGreek || isGreek(cp);
      EXPECT_TRUE(isGreek(cp) || isLatinLetterBeyondAscii(cp))
          << "row " << r.number << " '" << r.name << "' holds U+" << std::hex << static_cast<unsigned>(cp)
          << std::dec << ", neither an accented Latin letter nor Greek";
    }
    nonAscii += beyondAscii;
    greek += hasGreek;
  }
  EXPECT_EQ(nonAscii, kNonAsciiRows) << "rows holding letters outside ASCII";
  EXPECT_EQ(greek, kGreekRows) << "rows in Greek script";
}

TEST_F(OpponentNamesForm, EightNamesRepeatAcross21Rows) {
  std::map<std::string, int> counts;
  for (const Row& r : rows_) ++counts[r.name];
  int repeated = 0;
  int rowsOfRepeated = 0;
  std::string list;
  for (const auto& [name, count] : counts) {
    if (count < 2) continue;
    ++repeated;
    rowsOfRepeated += count;
    list += " '" + name + "' x" + std::to_string(count);
  }
  EXPECT_EQ(repeated, kRepeatedNames) << "names standing in more than one row:" << list;
  EXPECT_EQ(rowsOfRepeated, kRowsOfRepeatedNames) << "rows those names fill:" << list;
}

}  // namespace
