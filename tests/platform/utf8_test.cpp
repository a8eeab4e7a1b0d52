// UTF-8 text: counting, cutting, cleaning and upper case agree on what one character is, whatever
// bytes a text holds.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tovik;

TEST(Utf8, CountsCharacters) {
  // The expected 9 is five Greek letters, a space and three Latin letters; it holds only while
  // accented letters are stored precomposed, since a separate combining mark would count as one
  // more.
  std::string s = "Ἀθηνᾶ Øre";  // Greek with a breathing mark and a Scandinavian letter
  EXPECT_EQ(utf8Length("Søren"), 5u);
  EXPECT_EQ(utf8Left("Søren Dulk", 3), "Sør");
  EXPECT_EQ(utf8Left("ab", 5), "ab");
  EXPECT_EQ(utf8Upper("søren éa"), "SØREN ÉA");
  EXPECT_EQ(utf8Length(s), 9u);
}

TEST(Utf8, EdgeCases) {
  struct Case {
    const char* what;
    std::string text;
    // Each byte that is not part of a well-formed sequence counts as one character.
    std::size_t length;
    std::string firstTwo;  // utf8Left(text, 2)
    // Bad bytes and control characters are dropped, the rest is kept.
    std::string clean;
    // Bad bytes and control characters pass through unchanged, so upper-casing never doubles as
    // cleaning.
    std::string upper;
  };
  // The surrogate row shows the rule: ED, A0 and 80 count singly, so with z the length is 4 and
  // the first two characters are ED A0. Literals are split after a hex escape because a following
  // letter such as b would be read as another hex digit.
  const Case cases[] = {
      {"empty", "", 0, "", "", ""},
      {"ASCII", "abc", 3, "ab", "abc", "ABC"},
      {"two-byte letters", "søren", 5, "sø", "søren", "SØREN"},
      {"three-byte sign", "€uro", 4, "€u", "€uro", "€URO"},
      {"four-byte sign", "\xF0\x9D\x84\x9E" "a", 2, "\xF0\x9D\x84\x9E" "a", "\xF0\x9D\x84\x9E" "a",
       "\xF0\x9D\x84\x9E" "A"},
      {"Greek, final sigma", "αβς", 3, "αβ", "αβς", "ΑΒΣ"},
      {"Latin Extended-A", "ăłőźŁ", 5, "ăł", "ăłőźŁ", "ĂŁŐŹŁ"},
      {"stray continuation byte", "a\x80" "b", 3, "a\x80", "ab", "A\x80" "B"},
      {"byte that starts nothing", "\xFF" "x", 2, "\xFF" "x", "x", "\xFF" "X"},
      {"overlong form of A", "\xC1\x81" "x", 3, "\xC1\x81", "x", "\xC1\x81" "X"},
      {"surrogate", "\xED\xA0\x80" "z", 4, "\xED\xA0", "z", "\xED\xA0\x80" "Z"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 4, "\xF4\x90", "", "\xF4\x90\x80\x80"},
      {"sequence cut short at the end", "ab\xE2\x82", 4, "ab", "ab", "AB\xE2\x82"},
      {"sequence broken by a letter", "\xC3" "e", 2, "\xC3" "e", "e", "\xC3" "E"},
      {"control characters", "a\tb\x7F\xC2\x85" "c\n", 7, "a\t", "abc", "A\tB\x7F\xC2\x85" "C\n"},
      {"no-break space is text", "a\xC2\xA0" "b", 3, "a\xC2\xA0", "a\xC2\xA0" "b", "A\xC2\xA0" "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(utf8Length(c.text), c.length);
    EXPECT_EQ(utf8Left(c.text, 2), c.firstTwo);
    EXPECT_EQ(utf8Clean(c.text), c.clean);
    EXPECT_EQ(utf8Upper(c.text), c.upper);
    // The fonts see one code point for every character counted.
    EXPECT_EQ(utf8Decode(c.text).size(), c.length);
  }
}

TEST(Utf8, CutsNeverSplitACharacter) {
  const std::string s = "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E";  // one character of each length
  // Indexed by the count asked for: 4 takes the whole text, and 5 asks for more than there is and
  // still gives it all.
  const std::vector<std::string> left = {"", "a", "a\xC3\xA9", "a\xC3\xA9\xE2\x82\xAC", s, s};
  for (std::size_t n = 0; n < left.size(); ++n) EXPECT_EQ(utf8Left(s, n), left[n]) << n;
  // A backspace takes the last character whole, and a bad byte alone.
  struct Case {
    // In the cut-short row only 82 goes and E2 stays, as each is a character of its own.
    std::string text, left;
  } drops[] = {{s, "a\xC3\xA9\xE2\x82\xAC"}, {"a\xC3\xA9", "a"}, {"ab\x80", "ab"},
               {"ab\xE2\x82", "ab\xE2"}, {"x", ""}, {"", ""}};
  for (const Case& c : drops) EXPECT_EQ(utf8DropLast(c.text), c.left) << c.text;
}

TEST(Utf8, BadBytesDecodeAsReplacementAndEncodeBack) {
  const std::vector<char32_t> cps = utf8Decode("a\xFF\xC3\xA9");
  EXPECT_EQ(cps, (std::vector<char32_t>{'a', kReplacementChar, 0xE9}));
  // Decoding loses the bad byte: FF comes back as EF BF BD, the encoding of U+FFFD.
  EXPECT_EQ(utf8Encode(cps, 0, cps.size()), "a\xEF\xBF\xBD\xC3\xA9");
  // Only index 2 remains to encode, so a last argument beyond the end is harmless.
  EXPECT_EQ(utf8Encode(cps, 2, 10), "\xC3\xA9");
}
