#pragma once
// The SCOUT button `clickmatchday` of the match-preparation screen: a release over it opens the
// scouting report, or closes it when it is open.
#include "platform/component.h"

namespace tovik {

class ClickMatchday : public Component {
public:
  static constexpr int kUntint = 0;

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onRelease(Point) override;
  void onTimer(int k) override;

  void toggleScoutingReport();
};

}  // namespace tovik
