#pragma once
// UTF-8 text, read one way everywhere: counting and cutting by characters, cleaning typed text,
// upper case, and the code points the fonts draw.
//
// A byte that does not begin a well-formed character (a stray continuation byte, an overlong form,
// a surrogate, a value past U+10FFFF, a sequence cut short) counts as one character on its own:
// the fonts draw it as U+FFFD, counting and cutting step over it alone and cleaning drops it.
#include <cstddef>
#include <string>
#include <vector>

namespace tovik {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The character that starts at byte i of s (i < s.size()).
struct Utf8Char {
  char32_t cp = kReplacementChar;  // kReplacementChar for a bad byte
  std::size_t len = 1;             // bytes it takes
  bool valid = false;
};
Utf8Char utf8At(const std::string& s, std::size_t i);

// Characters in a text, and the first n of them (never half a character).
std::size_t utf8Length(const std::string& s);
std::string utf8Left(const std::string& s, std::size_t n);
// The text without its last character: what a backspace leaves.
std::string utf8DropLast(const std::string& s);

// The text without control characters (C0, DEL, C1) and without bad bytes, so that what is shown
// is what is stored.
std::string utf8Clean(const std::string& s);

// Upper case of ASCII, Latin-1, Latin Extended-A and Greek letters as far as simple mapping
// allows; bad bytes stay as they are.
std::string utf8Upper(const std::string& s);

// Code points of a text (a bad byte becomes U+FFFD), and the UTF-8 of code points [from, to).
std::vector<char32_t> utf8Decode(const std::string& s);
std::string utf8Encode(const std::vector<char32_t>& cps, std::size_t from, std::size_t to);
void utf8Append(std::string& out, char32_t cp);

}  // namespace tovik
