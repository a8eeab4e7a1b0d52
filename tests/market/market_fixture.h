#pragma once
// The whole game with a saved club (and market files where a test needs them), taken straight to
// the transfer market.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "market/buyplayer.h"
#include "market/buyspecial.h"
#include "market/kinds.h"
#include "market/market_files.h"
#include "market/market_popup.h"
#include "market/refreshtransfermarket.h"
#include "market/speeduptransfer.h"
#include "market/transfercontroller.h"
#include "market/transferplayerparent.h"
#include "market/transferplayerspecial.h"
#include "platform/storage.h"
#include "shell/effects/toast.h"
#include "shell/nav_fixture.h"

namespace tovik::test {

inline constexpr char kMarket[] = "Room5_transfermarket";

// A club with these changes, and map files (protected form) in the save folder.
inline TestWorldOptions marketWorld(const ClubChanges& changes = {},
                                    std::vector<std::pair<std::string, ValueMap>> maps = {},
                                    std::vector<std::pair<std::string, std::string>> lines = {}) {
  TestWorldOptions o = navWorld(changes);
  for (auto& [name, m] : maps) o.files.push_back({name, Storage::encodeMap(m)});
  for (auto& [name, text] : lines) o.files.push_back({name, text + "\n"});
  return o;
}

// Owned players as the owned-players file keeps them.
inline ValueMap ownedMap(const std::vector<std::int64_t>& numbers) {
  ValueMap m;
  for (auto n : numbers) m[std::to_string(n)] = Value(n);
  return m;
}

// The five listed offers "1".."5".
inline ValueMap listedMap(const std::vector<std::int64_t>& numbers) {
  ValueMap m;
  for (std::size_t k = 0; k < numbers.size(); ++k) m[std::to_string(k + 1)] = Value(numbers[k]);
  return m;
}

inline TransferController& marketController(TestWorld& tw) { return *tw.first<TransferController>(); }
inline RefreshTransferMarket& refreshButton(TestWorld& tw) { return *tw.first<RefreshTransferMarket>(); }
inline SpeedUpTransfer& speedUp(TestWorld& tw) { return *tw.first<SpeedUpTransfer>(); }

// The offer card of slot k (1..5).
inline TransferPlayerParent& offerCard(TestWorld& tw, int k) {
  return *dynamic_cast<TransferPlayerParent*>(tw.first(kind::transferplayer[k - 1]));
}

// The player numbers the five cards offer (0: empty).
inline std::vector<std::int64_t> shownOffers(TestWorld& tw) {
  std::vector<std::int64_t> out;
  for (int k = 1; k <= 5; ++k) out.push_back(offerCard(tw, k).offer.number);
  return out;
}

inline std::optional<ValueMap> storedMap(TestWorld& tw, const std::string& file) { return tw.storage().loadMap(file); }

// The listed player numbers "1".."5" as stored (-1 for a slot without a key).
inline std::vector<std::int64_t> storedList(TestWorld& tw) {
  std::vector<std::int64_t> out;
  const ValueMap m = storedMap(tw, marketfile::kListed).value_or(ValueMap{});
  for (int k = 1; k <= 5; ++k) out.push_back(marketfile::listedIn(m, k).value_or(-1));
  return out;
}

// The toast on screen, if any.
inline Toast* toast(TestWorld& tw) { return tw.first<Toast>(); }

// Opens the purchase popup of offer slot k and lets the buy button appear.
inline void openOffer(TestWorld& tw, int k) {
  const Point p = offerCard(tw, k).hitCentre();
  tw.tap(p.x, p.y);
  tw.run(TransferPlayerParent::kBuyDelay);
}

// Runs a handler as the frame would, so a screen change it asks for takes effect.
template <class F>
void inHandler(TestWorld& tw, Component* c, F&& f) {
  tw.world().invoke(c, std::forward<F>(f));
}

}  // namespace tovik::test
