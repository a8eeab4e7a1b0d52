#include "market/market_files.h"

#include "platform/numbers.h"
#include "profile/player_data.h"

namespace tovik::marketfile {

ValueMap loadOwnedOrCreate(Storage& st) {
  if (std::optional<ValueMap> m = st.loadMap(kOwned)) return *m;
  ValueMap fresh{{"0", Value("0")}};
  st.saveMap(kOwned, fresh);
  return fresh;
}

ValueMap loadOwned(const Storage& st) { return st.loadMap(kOwned).value_or(ValueMap{}); }

bool isOwned(const ValueMap& owned, std::int64_t number) { return owned.count(std::to_string(number)) != 0; }

bool isTaken(const ValueMap& owned, const PlayerData* club, std::int64_t number) {
  if (isOwned(owned, number)) return true;
  if (!club || number == 0) return false;
  for (int n = 1; n <= PlayerData::kSlots; ++n)
    if (club->pnumber[static_cast<std::size_t>(n)] == number) return true;
  return false;
}

bool addOwned(Storage& st, std::int64_t number) {
  ValueMap owned = loadOwned(st);
  owned[std::to_string(number)] = Value(number);
  return st.saveMap(kOwned, owned);
}

std::optional<std::int64_t> listedIn(const ValueMap& listed, int slot) {
  auto it = listed.find(std::to_string(slot));
  if (it == listed.end()) return std::nullopt;
  return it->second.integer();
}

void countPurchase(Storage& st) {
  std::optional<std::string> line = st.readLine(kPurchaseCount);
  if (!line) return;
  st.writeLine(kPurchaseCount, std::to_string(roundToInt(textToNumber(*line)) + 1));
}

}  // namespace tovik::marketfile
