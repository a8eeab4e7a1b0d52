#pragma once
// What one offer slot of the market holds, its price rules and the look of a position.
#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/storage.h"

namespace tovik {

// Player numbers the market lists: 1 to 201; 202 is the first it never lists.
inline constexpr std::int64_t kFirstMarketPlayer = 1;
inline constexpr std::int64_t kLastMarketPlayer = 201;
inline constexpr std::int64_t kMaxNummer = kLastMarketPlayer + 1;

struct MarketOffer {
  std::int64_t number = 0;  // 0: an empty slot
  std::string name;
  std::string type = "0";  // the position letter; "0" while the slot is empty
  std::int64_t main = 0;   // rating
  std::int64_t value = 0;  // price in whole currency units
  double valueshort = 0;   // the price in millions, as the card shows it
};

// Prices in whole currency units: 2.1 of the basic value per rating point on the market, 1.2 for
// the special offer. Computed in integers, so no price carries a fraction of a unit.
std::int64_t marketPrice(std::int64_t rating, std::int64_t basicValue);
std::int64_t specialFee(std::int64_t rating, std::int64_t basicValue);

// The offer of player n read from the player database, priced by the market's rule.
MarketOffer marketOffer(const CsvGrid& players, std::int64_t n, std::int64_t basicValue);

// Millions as a card writes them: 42, 52.50.
std::string millionsText(double currencyUnits);

// The position word and card colour of a letter ("" and the keeper's blue for any other letter).
std::string positionWord(const std::string& letter);
Color cardColour(const std::string& letter);

// The face picture of a player number.
std::string facePicture(std::int64_t number);

}  // namespace tovik
