// The commentary lines: how an entry is cleaned, split and filled, the soft wrap by characters,
// the loaders on a board's fields and what a missing or short table gives.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "commentary_fixture.h"
#include "game/global_keys.h"
#include "match/commentary.h"
#include "platform/random.h"
#include "platform/utf8.h"
#include "support/scratch_dir.h"

namespace tovik::test {
namespace {

// Checks the commentary in three layers: the pure text functions through a table of cases, the
// drawing of entries from fixture tables with a seeded Random, and the loaders on a LiveHalf. The
// loaders fill a CommentaryState and may open a box, so those tests read the state's fields, the
// number of boxes and the return value together. The kick-off text also passes through a global,
// which carries the first half's outcome to the start of the second.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Greek letters take two bytes each: a wrap that counted bytes would break these early.
const std::string kAlpha = "\xCE\xB1";  // α

// One row type serves both functions so that a single table covers them; mode picks the function.
// A Wrap row leaves name and second empty, and what is added to each failure message to tell the
// rows apart.
struct LineCase {
  const char* what;
  enum { Tell, Wrap } mode;
  std::string input;
  std::string name;    // Tell: the player's name
  std::string first;   // Tell: the build-up; Wrap: the wrapped text
  std::string second;  // Tell: the outcome
};

class CommentaryLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommentaryLines, TellsAndWrapsByCharacters) {
  const LineCase& c = GetParam();
  if (c.mode == LineCase::Tell) {
    const CommentaryLine line = tellEntry(c.input, c.name);
    EXPECT_EQ(line.buildup, c.first) << c.what;
    EXPECT_EQ(line.outcome, c.second) << c.what;
  } else {
    // The line length is 60 characters and the window 15 on either side: a space from the 45th
    // character on can take the break, and a text that ends by the 75th needs none.
    const std::string wrapped = string_wrap_char_based_soft(c.input, 60, 15);
    EXPECT_EQ(wrapped, c.first) << c.what;
    std::string unbroken = wrapped;
    // No wrap input holds a line break of its own, so taking the breaks out must give the input
    // back exactly. A wrap that replaced the space with the break, instead of adding the break
    // after it, would fail here.
    std::erase(unbroken, '\n');
    EXPECT_EQ(unbroken, c.input) << c.what << ": only line breaks are added";
  }
}

// The tokens become the name for {X}, a comma for {C}, three dots for {P} and an apostrophe for
// {A}. Junk goes from the end until another character stops it: in "c%d", U+0096, "/", U+0096
// three characters go and the inner "%" stays. The pound literal before "5 m" is split in two
// because a hex escape would swallow the 5. The backward window comes first: 44 letters, a space
// and 30 letters make 75 characters, yet they break after the space, while 75 without a space stay
// whole.
INSTANTIATE_TEST_SUITE_P(
    Match, CommentaryLines,
    ::testing::Values(
        LineCase{"every token", LineCase::Tell, "{X} shoots{C} {P};What a goal{A}s that!", "Xyler",
                 "Xyler shoots, ...", "What a goal's that!"},
        LineCase{"a token at every occurrence, the name twice", LineCase::Tell, "{X}{C}{X}{P}{P};{A}{A}", "Ib",
                 "Ib,Ib......", "''"},
        LineCase{"a Greek and an accented name", LineCase::Tell, "{X} to {X}!;{X} scores", "Γιώργος Åsmund",
                 "Γιώργος Åsmund to Γιώργος Åsmund!", "Γιώργος Åsmund scores"},
        LineCase{"a second ';' belongs to the outcome", LineCase::Tell, "Up;and;over", "", "Up", "and;over"},
        LineCase{"no ';': an empty build-up, the whole entry the outcome", LineCase::Tell, "Just this{C} then", "",
                 "", "Just this, then"},
        LineCase{"a trailing percent sign and slash both go", LineCase::Tell, "In;off the post%/", "", "In",
                 "off the post"},
        LineCase{"a closing right quotation mark goes", LineCase::Tell, "He says;\xE2\x80\x98no\xE2\x80\x99", "",
                 "He says", "\xE2\x80\x98no"},
        LineCase{"U+0096 goes; a character inside is kept", LineCase::Tell, "a/b;c%d\xC2\x96/\xC2\x96", "", "a/b",
                 "c%d"},
        LineCase{"nothing but junk leaves nothing", LineCase::Tell, "%/\xE2\x80\x99", "", "", ""},
        LineCase{"a bad byte is no junk: it and what stands before it stay", LineCase::Tell, "In;out%\xFF", "",
                 "In", "out%\xFF"},
        LineCase{"a long run of junk goes as a short one does", LineCase::Tell,
                 "Up;in" + std::string(std::size_t{1} << 18, '/'), "", "Up", "in"},
        LineCase{"the pound sign vanishes in both parts, inside a word too", LineCase::Tell,
                 "\xC2\xA3" "5 m\xC2\xA3n;wo\xC2\xA3rth it\xC2\xA3", "", "5 mn", "worth it"},
        LineCase{"a pound sign in the name goes too", LineCase::Tell, "{X};", "\xC2\xA3Ned", "Ned", ""},
        LineCase{"59 characters unbroken", LineCase::Wrap, repeat(kAlpha, 59), "", repeat(kAlpha, 59), ""},
        LineCase{"60 characters unbroken", LineCase::Wrap, repeat(kAlpha, 60), "", repeat(kAlpha, 60), ""},
        LineCase{"61 characters, no space: the end lies in the forward window", LineCase::Wrap, repeat(kAlpha, 61),
                 "", repeat(kAlpha, 61), ""},
        LineCase{"100 characters, no space: cut after the 60th", LineCase::Wrap, repeat(kAlpha, 100), "",
                 repeat(kAlpha, 60) + "\n" + repeat(kAlpha, 40), ""},
        LineCase{"44, a space, 30 more: the break follows the space", LineCase::Wrap,
                 repeat("a", 44) + " " + repeat("b", 30), "", repeat("a", 44) + " \n" + repeat("b", 30), ""},
        LineCase{"a space just before the backward window is not taken; the forward one is", LineCase::Wrap,
                 repeat("a", 43) + " " + repeat("b", 20) + " " + repeat("c", 20), "",
                 repeat("a", 43) + " " + repeat("b", 20) + " \n" + repeat("c", 20), ""},
        LineCase{"every line of a long text ends at its last space", LineCase::Wrap,
                 repeat("word ", 30), "", repeat("word ", 12) + "\n" + repeat("word ", 12) + "\n" + repeat("word ", 6),
                 ""},
        LineCase{"empty text", LineCase::Wrap, "", "", "", ""}));

TEST(CommentaryWrap, CountsCharactersAtEveryLength) {
  // The first line of a text without spaces is 60 characters, unbroken up to 75.
  for (int n : {59, 60, 61, 75, 76, 100}) {
    const std::string wrapped = string_wrap_char_based_soft(repeat(kAlpha, n), 60, 15);
    // find gives a byte offset, so the first line is measured with utf8Length: 60 Greek letters
    // put the break at byte 120.
    const std::size_t br = wrapped.find('\n');
    if (n <= 75) {
      EXPECT_EQ(br, std::string::npos) << n;
    } else {
      // At 76 characters the end lies one past the forward window, so the text splits into 60 and
      // 16.
      EXPECT_EQ(utf8Length(wrapped.substr(0, br)), 60u) << n;
    }
  }
}

// With three entry rows, 600 draws give about 200 each with a deviation near 12, so a floor of 150
// leaves wide room. The fixed seed makes the counts repeatable.
TEST(CommentaryTables, EveryEntryRowEquallyLikelyHeadingsNever) {
  FolderDataFiles files(matchFixtureDir());
  Random rnd(7);
  // A multiset keeps duplicates: its size is the number of draws, and count tells how often a row
  // came.
  std::multiset<std::string> seen;
  for (int i = 0; i < 600; ++i) {
    auto line = drawCommentary(&files, rnd, 4, 3, "");
    ASSERT_TRUE(line);
    seen.insert(line->buildup + "|" + line->outcome);
  }
  EXPECT_EQ(seen.size(), 600u);
  for (const char* row : {"first|one", "second|two", "third|three"}) EXPECT_GT(seen.count(row), 150u) << row;
  // The three rows make up all 600 draws, so no heading or other text was drawn even once.
  EXPECT_EQ(seen.count("first|one") + seen.count("second|two") + seen.count("third|three"), 600u);
}

TEST(CommentaryTables, MissingShortOrAbsentDataGiveNoLine) {
  FolderDataFiles files(matchFixtureDir());
  Random rnd(7);
  EXPECT_FALSE(drawCommentary(&files, rnd, 2, 3, "x")) << "heading rows only";
  EXPECT_FALSE(drawCommentary(&files, rnd, 3, 3, "x")) << "missing";
  EXPECT_FALSE(drawCommentary(nullptr, rnd, 1, 3, "x")) << "no data at all";
  EXPECT_FALSE(drawCommentary(&files, rnd, 8, 3, "x")) << "the kick-off table read as an event table";
  // The same table and kind give a line once the fourth argument is 2 instead of 3, so the failure
  // above comes from how the table is read and not from a lack of rows.
  EXPECT_TRUE(drawCommentary(&files, rnd, 8, 2, "x"));
}

TEST(CommentaryLoaders, EventLineOfEitherSideOpensTheBuildUpBox) {
  LiveHalf h;
  CommentaryState& s = h.state();
  // Side 2 must take type2 and playername2. The fields of side 1 hold another kind and another
  // name, so a mix-up shows in both the type and the text.
  s.teamkleur = 2;
  s.type1 = 4;
  s.playername = "Wrong Side";
  s.type2 = 1;
  s.playername2 = "Xyler";
  s.text_current = 2;
  EXPECT_TRUE(h.withTables([&] { return me_loadcommentary(h.tw.world(), s); }));
  EXPECT_EQ(s.type, 1);
  EXPECT_EQ(s.comline4, "Xyler shoots, ...");
  EXPECT_EQ(s.comline3, "What a goal's that!");
  // A loaded line moves text_current on by one, from 2 to 3, and the box shows the build-up, not
  // the outcome.
  EXPECT_EQ(s.text_current, 3);
  ASSERT_EQ(h.boxes(), 1);
  EXPECT_EQ(h.box()->text, "Xyler shoots, ...");

  // Side 1 (any side but 2) with a filler.
  s.teamkleur = 1;
  // type2 is still 1 from the first load, so a type of 9 can come only from side 1's field.
  s.type1 = 9;
  s.playername = "Academy player";
  EXPECT_TRUE(h.withTables([&] { return me_loadcommentary(h.tw.world(), s); }));
  EXPECT_EQ(s.type, 9);
  EXPECT_EQ(s.comline4, "Academy player jogs about");
  EXPECT_EQ(s.comline3, "The crowd sings");
  h.tw.run(1);
  EXPECT_EQ(h.boxes(), 1) << "the new box replaced the old one";
}

TEST(CommentaryLoaders, NoKindMissingOrShortTableGiveNoLineAndNoBox) {
  struct Case {
    const char* what;
    int kind;
  } cases[] = {{"no event of that side", 0}, {"a table of headings only", 2}, {"a missing table", 3}};
  for (const Case& c : cases) {
    // A new half for each case keeps a box or text of one case out of the next.
    LiveHalf h;
    CommentaryState& s = h.state();
    s.teamkleur = 1;
    s.type1 = c.kind;
    s.comline4 = "old build-up";
    s.comline3 = "old outcome";
    s.text_current = 2;
    EXPECT_FALSE(h.withTables([&] { return me_loadcommentary(h.tw.world(), s); })) << c.what;
    // The type takes the kind even when nothing loads, while the old build-up stays in place. The
    // false result, not the text, tells a caller that there is no new line.
    EXPECT_EQ(s.type, c.kind) << c.what;
    EXPECT_EQ(h.boxes(), 0) << c.what;
    EXPECT_EQ(s.comline4, "old build-up") << c.what;
    // The outcome box that would follow has no line to show either.
    EXPECT_EQ(openCommentaryBox(h.tw.world()), nullptr) << c.what;
    // Two more frames catch a box that would open late.
    h.tw.run(2);
    EXPECT_EQ(h.boxes(), 0) << c.what;
  }
}

TEST(CommentaryLoaders, SecondHalfOpensWithTheFirstHalfsKickOffOutcome) {
  LiveHalf h;
  World& w = h.tw.world();
  EXPECT_EQ(h.tw.globals().text(global::kickoffcomment), "Time for another half...");
  // The two halves get separate states, so the text can pass from one to the other only through
  // the global in the shared world.
  CommentaryState first;
  first.type1 = kKickOffKind;
  // withTables hands back what the lambda returns; the 0 is there because this call has no result
  // to check.
  h.withTables([&] {
    setKickOffText(w, first, false);
    return 0;
  });
  EXPECT_EQ(first.type, kKickOffKind);
  EXPECT_EQ(first.comline, "And we're off... here we go!") << "no player at the kick-off: {X} is empty";
  EXPECT_EQ(h.tw.globals().text(global::kickoffcomment), "Time for the second half, everyone");
  EXPECT_EQ(h.boxes(), 0) << "the kick-off loader opens no box";

  CommentaryState second;
  h.withTables([&] {
    setKickOffText(w, second, true);
    return 0;
  });
  // This state began empty and loaded nothing, so its line is the outcome that the first half left
  // in the global.
  EXPECT_EQ(second.comline, "Time for the second half, everyone");
  EXPECT_EQ(second.type, 0) << "the second half loads nothing";
}

TEST(CommentaryLoaders, KickOffWithoutItsTableGivesNoKickOffBox) {
  LiveHalf h;
  ScratchDir empty;
  FolderDataFiles none(empty.path());
  h.state().type1 = kKickOffKind;
  // The world gets an empty folder as its data, and the old pointer is kept. It must go back
  // before the test ends: none is destroyed before h, whose world would otherwise hold a dangling
  // pointer.
  DataFiles* game = std::exchange(h.tw.world().svc().data, &none);
  setKickOffText(h.tw.world(), h.state(), false);
  h.tw.world().svc().data = game;
  EXPECT_EQ(h.state().comline, "");
  // The global keeps its default when the table is missing, so the second half still has a line to
  // open with.
  EXPECT_EQ(h.tw.globals().text(global::kickoffcomment), "Time for another half...");
  EXPECT_EQ(openCommentaryBox(h.tw.world()), nullptr);
}

}  // namespace
}  // namespace tovik::test
