#pragma once
// The scouting report `matchdaypopup`: over the dimmed screen, a panel with a verdict on the
// opponent's strength next to the squad's and the three match-day conditions. It sets `popup`
// while it is open; a release anywhere over it closes it.
#include <string>

#include "platform/component.h"

namespace tovik {

class MatchdayPopup : public Component {
public:
  static constexpr int kFinishClose = 0;

  std::string verdict;  // worked out when the report opens
  bool closing = false;

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onRelease(Point) override;
  void onTimer(int k) override;
  void dumpFields(nlohmann::json& out) const override;

  // Takes the report off the screen. `popup` goes back to 0 and the report is removed one frame
  // later, so that the tap this release ends cannot reach what lies beneath (a card, a formation
  // button) as if no popup had been open.
  void closeReport();
};

// The verdict for d, the squad's average rating minus the opponent's strength.
const char* scoutingVerdict(double d);

// The report while it is open (not closing), or null.
MatchdayPopup* openScoutingReport(World& w);

}  // namespace tovik
