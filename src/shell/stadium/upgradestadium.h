#pragma once
// The stadium card's upgrade button `upgradestadium`: spends funds on the next level once the
// career has come far enough.
#include <cstdint>

#include "platform/component.h"

namespace tovik {

class UpgradeStadium : public Component {
public:
  std::int64_t price = 0;  // currency units
  bool tappable = false;
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void dumpFields(nlohmann::json& out) const override;
};

}  // namespace tovik
