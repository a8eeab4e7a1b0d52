#pragma once
// The panel behind the market's list `transferback`: a market stall under a striped awning.
#include "platform/component.h"

namespace tovik {

class TransferBack : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
