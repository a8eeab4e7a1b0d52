#pragma once
// The season-end popup `eliteseasonend`: shows the outcome of a finished elite season once, as a
// picture above the screen. The league panel makes it at the first opening of the elite room
// after the eighth match; a tap closes it once it has stood for 30 frames.
#include <cstdint>

#include "platform/component.h"

namespace tovik {

class EliteSeasonEnd : public Component {
public:
  static constexpr int kBecomeTappable = 0;
  static constexpr int kTappableAfter = 30;

  // Frames of the popup's picture `spr_elite_seasonend`; the entry division's missed season has
  // none of its own and shows the popup's own picture.
  enum Picture { ownPicture = 0, promotion, relegation, firstTitle, repeatTitle };

  // Copied from the league panel when the popup is made.
  std::int64_t points = 0;
  int promo = 0;
  int currentdiv = 5;
  bool tappable = false;

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void onTimer(int k) override;
  void dumpFields(nlohmann::json& out) const override;
};

}  // namespace tovik
