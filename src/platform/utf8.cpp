/*
 * Reads and writes UTF-8 one character at a time. utf8At judges the bytes at one byte offset, and
 * the counting, cutting, cleaning, upper-casing and decoding loops advance by the length it
 * returns. That length is 1 even for a bad byte, so the loops keep moving and end. In the other
 * direction, utf8Append turns one code point into bytes, and both utf8Upper and utf8Encode build
 * their results with it.
 */
#include "platform/utf8.h"

namespace tovik {

Utf8Char utf8At(const std::string& s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The high bits of the first byte give the length: for 0xC3, c >> 5 is 6, so two bytes are
  // expected. A continuation byte such as 0x80 fits no case and gets 0.
  const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (len == 1) return {c, 1, true};
  const Utf8Char bad;
  if (len == 0 || i + len > s.size()) return bad;
  // The mask keeps the lead byte's payload: for two bytes it is 0x1F, so C3 A9 starts as 3 and
  // becomes (3 << 6) | 0x29 = 0xE9.
  char32_t cp = c & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    const auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return bad;
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not text.
  static constexpr char32_t kMinOf[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinOf[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return bad;
  return {cp, len, true};
}

std::size_t utf8Length(const std::string& s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) i += utf8At(s, i).len;
  return n;
}

std::string utf8Left(const std::string& s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < s.size(); ++k) i += utf8At(s, i).len;
  return s.substr(0, i);
}

std::string utf8DropLast(const std::string& s) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < s.size(); i += utf8At(s, i).len) last = i;
  return s.substr(0, last);
}

std::string utf8Clean(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Char ch = utf8At(s, i);
    const bool control = ch.cp < 0x20 || (ch.cp >= 0x7F && ch.cp <= 0x9F);
    if (ch.valid && !control) out.append(s, i, ch.len);
    i += ch.len;
  }
  return out;
}

namespace {
char32_t upperOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;               // Latin-1
  if (c >= 0x100 && c <= 0x17E && c != 0x131 && c != 0x138 && c != 0x149) {
    // Latin Extended-A: pairs of capital then small letter; from Ĺ to ň and from Ź on the pairs
    // start on an odd code point.
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    // 0x101 is odd and goes to 0x100; in the odd-pair ranges 0x13A is even and goes to 0x139.
    // Capitals fail the test and stay.
    return ((c & 1) != 0) != oddPairs ? c - 1 : c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;             // Greek
  // Final sigma shares its capital with the plain one; subtracting 32 would give the unassigned
  // 0x3A2.
  if (c == 0x3C2) return 0x3A3;
  return c;
}
}  // namespace

std::string utf8Upper(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Char ch = utf8At(s, i);
    // A bad byte is copied raw, since encoding its cp would put three bytes in its place.
    if (ch.valid) utf8Append(out, upperOf(ch.cp));
    else out += s[i];
    i += ch.len;
  }
  return out;
}

std::vector<char32_t> utf8Decode(const std::string& s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Char ch = utf8At(s, i);
    out.push_back(ch.cp);
    i += ch.len;
  }
  return out;
}

void utf8Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string utf8Encode(const std::vector<char32_t>& cps, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < cps.size(); ++i) utf8Append(out, cps[i]);
  return out;
}

}  // namespace tovik
