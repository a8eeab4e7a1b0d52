#pragma once
// A squad place `position` (children `position1` .. `position16`, each setting only its slot): the
// marker a card stands on. It holds the slot's player number for the line-up save and creates its
// card 3 frames after it appears.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "profile/lineup_place.h"

namespace tovik {

class Position : public Component, public LineupPlace {
public:
  static constexpr int kCreateCard = 0;
  static constexpr int kCardDelay = 3;


  std::string name = "empty";
  std::int64_t main = 0;
  std::string type = "E";

  void onCreate() override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
};

// The place of a slot on the current screen, if any.
Position* placeOfSlot(World& w, int slot);
// The place whose area holds a point (the nearest one when areas meet), if any.
Position* placeAt(World& w, Point p);

}  // namespace tovik
