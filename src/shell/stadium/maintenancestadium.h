#pragma once
// The stadium card's maintenance button `maintenancestadium`: spends funds to bring the upkeep
// back to full; gone while there is nothing to maintain.
#include <cstdint>

#include "platform/component.h"

namespace tovik {

class MaintenanceStadium : public Component {
public:
  std::int64_t price = 0;  // millions
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void dumpFields(nlohmann::json& out) const override;
  // The price in millions for a level and the upkeep shown.
  static std::int64_t priceFor(int level, int upkeep);
};

}  // namespace tovik
