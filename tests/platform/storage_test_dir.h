#pragma once
// Helpers of the file-service tests: a fresh folder per test, whole-file reads and writes, data
// files held in memory (as a packaged app holds them: no folder to open).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data_files.h"
#include "platform/value.h"
#include "support/scratch_dir.h"

namespace tovik {
// Readable failure messages for stored values: number 0 and text "0" must look different.
inline void PrintTo(const Value& v, std::ostream* os) {
  if (v.isText())
    *os << "text \"" << v.text() << "\"";
  else
    *os << "number " << std::setprecision(17) << v.num();
}
}  // namespace tovik

namespace storage_test {

using tovik::test::ScratchDir;

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void spit(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Names in a folder, sorted, for checking what a write left behind.
inline std::vector<std::string> listing(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class MemoryDataFiles : public tovik::DataFiles {
public:
  std::map<std::string, std::string> files;
  mutable std::vector<std::string> asked;  // every path read, in order

protected:
  std::optional<std::string> readValid(const std::string& relPath, std::size_t maxBytes) const override {
    asked.push_back(relPath);
    auto it = files.find(relPath);
    if (it == files.end() || it->second.size() > maxBytes) return std::nullopt;
    return it->second;
  }
  bool existsValid(const std::string& relPath) const override { return files.count(relPath) != 0; }
};

}  // namespace storage_test
