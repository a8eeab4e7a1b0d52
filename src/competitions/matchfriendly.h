#pragma once
// The friendly buttons on the cup-select screen: `matchfriendly` (an even opponent) carries the
// behaviour, `matchfriendly1` (stronger) and `matchfriendly2` (weaker) only set their values. A
// tap launches a one-off match against an opponent as strong as the squad's average plus the
// button's factor, for the button's win bonus; it touches no cup or league state.
#include <cstdint>
#include <string>

#include "platform/component.h"

namespace tovik {

namespace cupselectlayout {
constexpr double kFriendlyY = 790;
constexpr double kFriendlyX[] = {743, 1055, 1367};  // even, stronger, weaker
constexpr double kFriendlyW = 300, kFriendlyH = 104;
constexpr double kFriendlyLabelX = 1055, kFriendlyLabelY = 716;
}  // namespace cupselectlayout

class MatchFriendly : public Component {
public:
  static constexpr int kUntint = 0;
  static constexpr int kTintFrames = 30;

  double strengthfactor = 0;
  std::int64_t matchreward = 1000000;
  double opponentstrength = 0;  // the squad's average plus the factor, when the screen opens
  std::string label = "EVEN MATCH";

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void dumpFields(nlohmann::json& out) const override;
};

}  // namespace tovik
