// Checks the shipped player database against what the game assumes of it: the record form that the
// player parse reads, the rating order and band starts the market walks, the new-game squad, the
// opponent's starter rows and the reward players. Plain std parsing on purpose, so a broken parser
// elsewhere cannot hide a broken file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "match/opponent.h"
#include "support/data_dir.h"

namespace {

constexpr int kRowCount = 207;    // rows 0 to 206
constexpr int kLastMarketRow = 201;

struct Record {
  std::string name;
  char letter = '?';
  int rating = -1;
};

std::string dataDir() { return tovik::test::dataDir().string(); }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// Number of code points, or -1 when the text is not valid UTF-8.
int utf8Chars(const std::string& s) {
  int count = 0;
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return -1;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
    i += n;
    ++count;
  }
  return count;
}

// Parses column 0 as the game does: name up to the first ';', the letter right after it, the
// rating after the second ';'. Stricter than the game: anything it would silently drop is an error.
std::string parseRecord(const std::string& line, Record& rec) {
  if (line.find(',') != std::string::npos) return "has more than one field";
  if (line.find('"') != std::string::npos) return "holds a quote";
  if (line.find('\r') != std::string::npos) return "has a carriage return";
  std::size_t p = line.find(';');
  if (p == std::string::npos) return "has no ';'";
  rec.name = line.substr(0, p);
  if (p + 2 >= line.size() || line[p + 2] != ';') return "has no single letter between the two ';'";
  rec.letter = line[p + 1];
  std::string digits = line.substr(p + 3);
  if (digits.empty() || digits.size() > 3) return "rating is not one to three digits: '" + digits + "'";
  for (char c : digits)
    if (c < '0' || c > '9') return "rating is not a whole number: '" + digits + "'";
  rec.rating = std::stoi(digits);
  return "";
}

std::string nameProblem(const std::string& name) {
  if (name.empty()) return "is empty";
  int chars = utf8Chars(name);
  if (chars < 0) return "is not valid UTF-8";
  if (chars > 12) return "is longer than 12 characters";
  if (name.front() == ' ' || name.back() == ' ') return "has a leading or trailing blank";
  if (name.back() >= '0' && name.back() <= '9') return "ends in a digit";
  // Words the game gives a meaning of their own: an empty slot, no player, a claimable youngster.
  for (const char* reserved : {"empty", "0", "Academy player"})
    if (name == reserved) return "is the reserved word '" + name + "'";
  return "";
}

class PlayersCsv : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dataDir() + "/players.csv";
    std::string text = readFile(path_);
    ASSERT_FALSE(text.empty()) << "cannot read " << path_;
    ASSERT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u) << path_ << " starts with a byte-order mark";
    lines_ = splitLines(text);
    ASSERT_EQ(static_cast<int>(lines_.size()), kRowCount) << path_ << " must hold rows 0 to 206";
    rows_.resize(kRowCount);
    for (int r = 0; r < kRowCount; ++r) {
      std::string err = parseRecord(lines_[r], rows_[r]);
      ASSERT_EQ(err, "") << "row " << r << " '" << lines_[r] << "' " << err;
    }
  }

  const Record& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }

  std::string path_;
  std::vector<std::string> lines_;
  std::vector<Record> rows_;
};

TEST_F(PlayersCsv, EveryRowIsAPlayableRecordWithAUniqueName) {
  std::set<std::string> seen;
  for (int r = 0; r < kRowCount; ++r) {
    const Record& p = row(r);
    EXPECT_NE(std::string("GDMA").find(p.letter), std::string::npos) << "row " << r << " letter '" << p.letter << "'";
    // A rating of 0 marks an empty slot, so a real player needs at least 1.
    EXPECT_GE(p.rating, 1) << "row " << r;
    EXPECT_EQ(nameProblem(p.name), "") << "row " << r << " name '" << p.name << "' " << nameProblem(p.name);
    EXPECT_TRUE(seen.insert(p.name).second) << "row " << r << " repeats the name '" << p.name << "'";
  }
}

TEST_F(PlayersCsv, MarketRowsRiseByRatingAndBandsStartWhereTheMarketLooks) {
  for (int r = 2; r <= kLastMarketRow; ++r)
    EXPECT_GE(row(r).rating, row(r - 1).rating) << "row " << r << " is weaker than row " << r - 1;

  // The market jumps to these rows when the squad's weakest rating is above the bound.
  struct Start {
    int row;
    int above;
  } starts[] = {{46, 30}, {73, 40}, {105, 50}, {131, 60}, {144, 70}, {154, 80}};
  for (const auto& s : starts) {
    EXPECT_LE(row(s.row - 1).rating, s.above) << "row " << s.row - 1 << " must be rated " << s.above << " or less";
    EXPECT_GT(row(s.row).rating, s.above) << "row " << s.row << " must be rated above " << s.above;
  }

  // The elite divisions play at 95 and up: the top band has to be able to keep pace.
  int first90 = 0;
  for (int r = 1; r <= kLastMarketRow && first90 == 0; ++r)
    if (row(r).rating >= 90) first90 = r;
  EXPECT_NE(first90, 0) << "no market row is rated 90 or more";
  EXPECT_LE(first90, 175) << "row " << first90 << " is the first rated 90 or more";
  EXPECT_GE(row(kLastMarketRow).rating, 110) << "row " << kLastMarketRow << " is the best market player";
  EXPECT_LE(row(kLastMarketRow).rating, 125) << "row " << kLastMarketRow << " is the best market player";
}

TEST_F(PlayersCsv, NewGameSquadLinesUpThreeFiveTwoAndStartsWeak) {
  // Rows 1 to 14 fill squad slots 1 to 14: keeper, three defenders, five midfielders, two
  // attackers, then the bench.
  const std::string lineup = "GDDDMMMMMAA";
  for (int r = 1; r <= 11; ++r)
    EXPECT_EQ(row(r).letter, lineup[static_cast<std::size_t>(r - 1)]) << "row " << r << " does not fit slot " << r;
  bool benchKeeper = false;
  for (int r = 12; r <= 14; ++r) benchKeeper = benchKeeper || row(r).letter == 'G';
  EXPECT_TRUE(benchKeeper) << "rows 12 to 14 hold no reserve keeper";
  // The first cup's opponents are rated 7 to 17.
  for (int r = 1; r <= 14; ++r) {
    EXPECT_GE(row(r).rating, 8) << "row " << r;
    EXPECT_LE(row(r).rating, 16) << "row " << r;
  }
}

TEST_F(PlayersCsv, EveryMarketBandOffersEveryPosition) {
  struct Band {
    int first, last;
  } bands[] = {{1, 45}, {46, 72}, {73, 104}, {105, 130}, {131, 143}, {144, 153}, {154, 201}};
  for (const auto& b : bands) {
    int g = 0, d = 0, m = 0, a = 0;
    for (int r = b.first; r <= b.last; ++r) {
      char l = row(r).letter;
      g += l == 'G';
      d += l == 'D';
      m += l == 'M';
      a += l == 'A';
    }
    SCOPED_TRACE("rows " + std::to_string(b.first) + " to " + std::to_string(b.last));
    EXPECT_GE(g, 2) << "keepers";
    EXPECT_GE(d, 1) << "defenders";
    EXPECT_GE(m, 1) << "midfielders";
    EXPECT_GE(a, 1) << "attackers";
  }
}

TEST_F(PlayersCsv, OpponentStarterRowsAreDistinctMarketPlayersAndTheKeepersKeep) {
  // The rows the opponent draws its eleven from, slot 1 (the keeper) first.
  const auto& slots = tovik::starterRows();
  std::set<int> seen;
  for (std::size_t s = 0; s < slots.size(); ++s) {
    for (int r : slots[s]) {
      ASSERT_TRUE(r >= 1 && r <= kLastMarketRow) << "slot " << s + 1 << " row " << r;
      EXPECT_TRUE(seen.insert(r).second) << "row " << r << " is listed twice";
      if (s == 0)
        EXPECT_EQ(row(r).letter, 'G') << "row " << r << " starts in goal but is no keeper";
      else
        EXPECT_NE(row(r).letter, 'G') << "row " << r << " is a keeper listed for outfield slot " << s + 1;
    }
  }
  EXPECT_EQ(seen.size(), 61u);
}

TEST_F(PlayersCsv, RewardPlayersSitAtTheirLevels) {
  struct Reward {
    int row, about;
  } rewards[] = {{204, 45}, {205, 85}, {206, 115}};
  for (const auto& w : rewards) {
    EXPECT_GE(row(w.row).rating, w.about - 5) << "row " << w.row;
    EXPECT_LE(row(w.row).rating, w.about + 5) << "row " << w.row;
  }
}

}  // namespace
