#pragma once
// The marker `claimpoint` of the claim screen: a board beside the first column of cards that says
// what the screen is for and points at the cards. A card in the second column takes its place.
#include "platform/component.h"

namespace tovik {

class ClaimPoint : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
