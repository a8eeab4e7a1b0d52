// A row of the player database ("name;L;rating"): whatever the bytes, a player comes out, either
// read from the row or the placeholder, with a rating the game can show.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/storage.h"
#include "profile/player_data.h"

namespace {

void check(const tovik::CsvGrid& grid, std::int64_t number) {
  const tovik::PlayerRecord r = tovik::readPlayerRecord(grid, number);
  if (r.rating < 0 || r.rating > 999) std::abort();
  if (number < 1) {
    if (r.name != "empty" || r.letter != "E" || r.rating != 0) std::abort();
    return;
  }
  const auto row = static_cast<std::size_t>(number);
  const std::string rec = row < grid.size() && !grid[row].empty() ? grid[row][0] : std::string();
  // Read from the row: the name and the letter are its first two parts, as written.
  if (rec.rfind(r.name + ";" + r.letter + ";", 0) == 0 && r.name.find(';') == std::string::npos &&
      r.letter.size() == 1)
    return;
  if (r.name != tovik::kPlaceholderName || r.rating != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The bytes as one record, and as the whole database file.
  check(tovik::CsvGrid{{"header"}, {bytes}}, 1);
  const tovik::CsvGrid grid = tovik::Storage::parseCsv(bytes);
  for (std::int64_t n = -1; n <= static_cast<std::int64_t>(grid.size()) + 1; ++n) check(grid, n);
  return 0;
}
