#pragma once
// The booster packs of the nutrition screen: `buydrink` (7 drinks) and `buylasagna` (4 lasagnas,
// "inhalers" in the game's texts), the same class with its own values. A tap buys the pack when
// the funds reach its price: the stock grows, the funds drop, the profile is saved, a notification
// tells it and the screen restarts at once, so the header shows the new counts (under the
// feedback `boosters`, which lives on through the restart). Without the money only the
// notification comes.
#include <cstdint>
#include <string>

#include "platform/component.h"

namespace tovik {

class Buydrink : public Component {
 public:
  static constexpr std::int64_t kPrice = 10000000;

  std::int64_t price = kPrice;
  bool lasagna = false;  // the lasagna pack; the drinks pack otherwise
  int amount = 7;        // what the pack adds to its stock
  std::string bought1 = "7 Drinks added to your total.", bought2 = "That'l help in the next match!";
  std::string poor1 = "No money for drinks.", poor2 = "That's gonna be a dry spell....";
  std::string analyticsEvent = "claim:funds:drinks";

  void onCreate() override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;
};

}  // namespace tovik
