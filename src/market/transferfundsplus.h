#pragma once
// The developer button `transferfundsplus`: "Funds + 100 MLN".
#include "market/market_dev_button.h"

namespace tovik {

class TransferFundsPlus : public MarketFundButton {
public:
  TransferFundsPlus() : MarketFundButton("Funds + 100 MLN", kStep) {}
};

}  // namespace tovik
