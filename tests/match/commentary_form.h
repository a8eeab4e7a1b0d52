#pragma once
// What the form tests of the shipped commentary tables share: reading a table with plain std
// parsing, and the check that a line told for either side names neither ("we", "their" ...).
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "support/data_dir.h"

namespace tovik::test {

// The path of a shipped commentary table, and its bytes (nothing when it cannot be read).
inline std::string commentaryPath(const std::string& file) { return (dataDir() / "commentary" / file).string(); }
inline std::optional<std::string> commentaryBytes(const std::string& file) {
  std::ifstream in(commentaryPath(file), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first whole word (a run of ASCII letters, any case) of the text that tells one side from the
// other, in lower case; "" when there is none.
inline std::string sideWord(const std::string& text) {
  static const char* const kWords[] = {"we", "us", "our", "ours", "they", "them", "their", "theirs"};
  std::string word;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    if (std::isalpha(c) && c < 0x80) {
      word += static_cast<char>(std::tolower(c));
      continue;
    }
    for (const char* w : kWords)
      if (word == w) return word;
    word.clear();
  }
  return "";
}

}  // namespace tovik::test
