#include "platform/numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace tovik {

double roundEven(double v) { return std::nearbyint(v); }

std::int64_t roundToInt(double v) {
  if (!std::isfinite(v)) return 0;
  double r = std::nearbyint(v);
  if (r >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

std::string fixed2(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  if (s == "-0.00") s = "0.00";
  return s;
}

std::string numText(double v) {
  if (!std::isfinite(v)) return "0";
  if (approxEq(v, std::nearbyint(v)) && std::fabs(v) < 9e15) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::nearbyint(v)));
    return buf;
  }
  return fixed2(v);
}

std::optional<double> parseReal(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

namespace {
// Length of the UTF-8 sequence starting with byte c (1 for a stray continuation byte).
std::size_t seqLen(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}
}  // namespace

std::size_t utf8Length(const std::string& s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) i += seqLen(static_cast<unsigned char>(s[i]));
  return n;
}

std::string utf8Left(const std::string& s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < s.size(); ++k) i += seqLen(static_cast<unsigned char>(s[i]));
  if (i > s.size()) i = s.size();
  return s.substr(0, i);
}

namespace {
void putUtf8(std::string& out, char32_t cp) {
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
char32_t upperOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;           // Latin-1
  if (c >= 0x100 && c <= 0x17F && (c & 1) && c != 0x131) return c - 1; // Latin Extended-A pairs
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;         // Greek
  if (c == 0x3C2) return 0x3A3;
  return c;
}
}  // namespace

std::string utf8Upper(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = seqLen(c);
    if (i + n > s.size()) n = 1;
    char32_t cp = 0;
    bool ok = true;
    if (n == 1) {
      cp = c;
      ok = c < 0x80;
    } else {
      cp = c & (0xFF >> (n + 1));
      for (std::size_t k = 1; k < n; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) ok = false;
        cp = (cp << 6) | (cc & 0x3F);
      }
    }
    if (ok) putUtf8(out, upperOf(cp));
    else out.append(s, i, n);
    i += n;
  }
  return out;
}

}  // namespace tovik
