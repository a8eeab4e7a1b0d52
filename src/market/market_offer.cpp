/*
 * Turns a player's database record into a priced offer and supplies the words, colours and picture
 * names that go with a card; nothing here keeps state.
 */
#include "market/market_offer.h"

#include "platform/numbers.h"
#include "profile/player_data.h"

namespace tovik {

// Everything is multiplied before the single division, which drops the remainder: rating 3 at
// basic value 5 gives 315 / 10 = 31.
std::int64_t marketPrice(std::int64_t rating, std::int64_t basicValue) { return rating * basicValue * 21 / 10; }

std::int64_t specialFee(std::int64_t rating, std::int64_t basicValue) { return rating * basicValue * 12 / 10; }

MarketOffer marketOffer(const CsvGrid& players, std::int64_t n, std::int64_t basicValue) {
  const PlayerRecord rec = readPlayerRecord(players, n);
  MarketOffer o;
  o.number = n;
  o.name = rec.name;
  o.type = rec.letter;
  o.main = rec.rating;
  o.value = marketPrice(rec.rating, basicValue);
  // The division is in floating point, so 52500000 becomes 52.5, while value stays the exact
  // integer price.
  o.valueshort = static_cast<double>(o.value) / 1000000.0;
  return o;
}

std::string millionsText(double currencyUnits) { return numText(currencyUnits / 1000000.0); }

std::string positionWord(const std::string& letter) {
  if (letter == "G") return "GOALKEEPER";
  if (letter == "D") return "DEFENDER";
  if (letter == "M") return "MIDFIELDER";
  if (letter == "A") return "ATTACKER";
  return "";
}

Color cardColour(const std::string& letter) {
  if (letter == "D") return Color::rgb(255, 25, 25);
  if (letter == "M") return Color::rgb(255, 212, 0);
  if (letter == "A") return Color::rgb(112, 229, 44);
  return Color::rgb(22, 27, 229);
}

std::string facePicture(std::int64_t number) { return "Spr_player_" + std::to_string(number); }

}  // namespace tovik
