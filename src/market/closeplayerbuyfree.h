#pragma once
// The close button `closeplayerbuyFREE` of the claim popup.
#include "market/market_close_button.h"

namespace tovik {

class ClosePlayerBuyFree : public MarketCloseButton {
protected:
  void closePopups() override;
  const char* buyKind() const override;
};

}  // namespace tovik
