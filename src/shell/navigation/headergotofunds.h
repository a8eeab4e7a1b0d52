#pragma once
// The header's undrawn tap areas over the funds (`headergotofunds`) and, setting only its target on
// the same class, over the booster counts (`headergotonutrition`): the ways to the shop, gone on the
// match-preparation screen.
#include "shell/navigation/gotofunds.h"

namespace tovik {

class HeaderGoToFunds : public GoToFunds {
public:
  void onCreate() override;
  void onDraw(Canvas&) override {}
};

}  // namespace tovik
