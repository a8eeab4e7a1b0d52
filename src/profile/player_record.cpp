#include <string>

#include "platform/numbers.h"
#include "platform/storage.h"
#include "profile/player_data.h"

namespace tovik {

PlayerRecord readPlayerRecord(const CsvGrid& players, std::int64_t number) {
  PlayerRecord out;  // an empty slot
  if (number < 1) return out;

  // A row the game cannot read still holds a player: he keeps his number and shows as a
  // nameless placeholder without a rating.
  PlayerRecord placeholder;
  placeholder.name = kPlaceholderName;
  auto row = static_cast<std::size_t>(number);
  if (row >= players.size() || players[row].empty()) return placeholder;
  const std::string& rec = players[row][0];
  std::size_t p = rec.find(';');
  // "name;L;rating": one letter right after the first ';', the second ';' right after it.
  if (p == std::string::npos || p + 2 >= rec.size() || rec[p + 2] != ';') return placeholder;
  out.name = rec.substr(0, p);
  out.letter = rec.substr(p + 1, 1);
  std::int64_t rating = roundToInt(textToNumber(rec.substr(p + 3, 3)));
  out.rating = rating < 0 ? 0 : rating;
  return out;
}

PlayerRecord readPlayerRecord(Storage& storage, std::int64_t number) {
  if (number < 1) return PlayerRecord{};
  auto grid = storage.readCsv("players.csv");
  return readPlayerRecord(grid ? *grid : CsvGrid{}, number);
}

}  // namespace tovik
