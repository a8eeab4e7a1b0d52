#pragma once
// The close button `closespecialbuy` of the special offer's popup.
#include "market/market_close_button.h"

namespace tovik {

class CloseSpecialBuy : public MarketCloseButton {
protected:
  void closePopups() override;
  const char* buyKind() const override;
};

}  // namespace tovik
