#pragma once
// The water-bottle gift `special` the playback may drop late in a half: a present with a water
// bottle beside it. A tap collects it once: ten drinks join the stock (the next profile save keeps
// them), "+1" shows and the gift flies off up and to the right. It goes after 2000 frames
// untouched, 120 frames after its tap, or with the end of the half's playback.
#include "platform/component.h"

namespace tovik {

class Special : public Component {
 public:
  static constexpr int kRemove = 0;
  static constexpr int kLife = 2000, kFlight = 120;
  static constexpr int kDrinks = 10;
  static constexpr double kSpeed = 5;  // units a frame, at 45 degrees up and right

  bool tapped = false;

  void onCreate() override;
  void onStep() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;
};

}  // namespace tovik
