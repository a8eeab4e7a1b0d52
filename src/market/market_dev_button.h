#pragma once
// The market's developer buttons: the club's funds 100 million down or up, saved, and the screen
// shown again. Labels in red; no lower bound.
#include <cstdint>
#include <string>

#include "profile/developer_buttons.h"

namespace tovik {

class MarketFundButton : public DevButton {
public:
  static constexpr std::int64_t kStep = 100000000;
  MarketFundButton(std::string label, std::int64_t change) : DevButton(std::move(label)), change_(change) {}
  void onDraw(Canvas& c) override;

protected:
  void act() override;
  void onOwnTimer(int k) override;

private:
  std::int64_t change_;
};

}  // namespace tovik
