#pragma once
// The market's controller `transfercontroller`: refills the five offers from a band of the player
// database and shows the stored list in the offer slots.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/value.h"

namespace tovik {

class PlayerData;
class TransferPlayerParent;

class TransferController : public Component {
public:
  static constexpr int kRefillMarket = 0;
  static constexpr int kShowListedOffers = 1;
  static constexpr int kFillListedSlot = 2;
  static constexpr int kSlots = 5;
  static constexpr int kStartRating = 90;

  // Taken from the profile when the controller is created.
  std::int64_t funds = 0;
  int spots = 0;
  std::string emptyslot = "0";  // "p1".."p16", or "0" when every slot is filled
  std::int64_t worstplayerrating = kStartRating;
  int aantal = kSlots;
  std::int64_t maxnummer = 202;
  int i = 1;
  std::int64_t playernumber = 0;

  void onCreate() override;
  void onDraw(Canvas&) override {}
  void onTimer(int k) override;
  void dumpFields(nlohmann::json& out) const override;

  // The operations (run when their timer fires).
  void refillMarket();
  void showListedOffers();
  void fillListedSlot();

  // The first row of the band the refill starts from, by the weakest rating in the squad.
  static std::int64_t bandStart(std::int64_t worstRating);
  // The lowest non-zero rating of the squad, at most 90.
  static std::int64_t worstRating(const PlayerData& pd);

private:
  TransferPlayerParent* slot(int k) const;
  std::array<std::optional<std::int64_t>, kSlots> listed_{};
};

// The key "p1".."p16" of the highest-numbered empty squad slot; "0" when every slot is filled.
std::string highestEmptySlot(const PlayerData& pd);

}  // namespace tovik
