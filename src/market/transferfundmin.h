#pragma once
// The developer button `transferfundmin`: "Funds - 100 MLN".
#include "market/market_dev_button.h"

namespace tovik {

class TransferFundMin : public MarketFundButton {
public:
  TransferFundMin() : MarketFundButton("Funds - 100 MLN", -kStep) {}
};

}  // namespace tovik
