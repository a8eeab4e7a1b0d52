// CSV data files: never a crash, and a grid written back with every field quoted reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/storage.h"

namespace {

std::string quoteAll(const tovik::CsvGrid& grid) {
  std::string out;
  for (const auto& row : grid) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) out += ',';
      out += '"';
      for (char c : row[i]) {
        if (c == '"') out += '"';
        out += c;
      }
      out += '"';
    }
    out += '\n';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  tovik::CsvGrid grid = tovik::Storage::parseCsv(bytes);
  for (const auto& row : grid)
    if (row.empty()) std::abort();  // every row has at least one field
  if (tovik::Storage::parseCsv(quoteAll(grid)) != grid) std::abort();
  return 0;
}
