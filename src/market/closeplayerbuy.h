#pragma once
// The close button `closeplayerbuy` of the market's purchase popup.
#include "market/market_close_button.h"

namespace tovik {

class ClosePlayerBuy : public MarketCloseButton {
protected:
  void closePopups() override;
  const char* buyKind() const override;
};

}  // namespace tovik
