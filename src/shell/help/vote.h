#pragma once
// The feature vote: three buttons on the cup-select screen from career level 5, each telling the
// analytics service which kind of feature the manager wants next. The first tap on any of them
// casts the vote for good ("voted1" in the settings), thanks the manager and opens the screen
// again, where the buttons no longer stand.
#include <string>

#include "platform/component.h"

namespace tovik {

class Vote : public Component {
public:
  static constexpr int kSendVote = 0;
  static constexpr int kThanks = 1;
  static constexpr const char* kVotedKey = "voted1";

  std::string event = "Vote:nextfeature:gameplay";
  std::string label = "GAMEPLAY";
  int icon = 0;         // the picture's frame
  std::string heading;  // the question over the row, drawn by the row's first button
  bool cast = false;    // this button cast the vote

  void onCreate() override;
  void onTap(Point) override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  void castVote();
};

}  // namespace tovik
