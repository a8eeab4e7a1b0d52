#pragma once
// `tournamentGUI`, the cup-select screen's overlay: the career ladder with its rows and, until the
// feature vote is offered (or once it was cast), the on-your-way picture at the left under the
// strip. While the vote is pending it takes the channel link away.
#include <cstdint>

#include "platform/component.h"

namespace tovik {

namespace cupselectlayout {
constexpr double kOnYourWayX = 818, kOnYourWayY = 648;  // under the current tile
constexpr double kOnYourWayW = 400, kOnYourWayH = 104;
constexpr std::int64_t kVoteLevel = 5;  // the career level from which the vote is offered
}  // namespace cupselectlayout

class TournamentGUI : public Component {
public:
  int voted1 = 0;  // 1 once the feature vote was cast
  std::int64_t managerlevel = 0;

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // Whether the on-your-way picture (and the channel link) stand: below the vote's level or once
  // the vote was cast.
  bool showsOnYourWay() const;
};

}  // namespace tovik
