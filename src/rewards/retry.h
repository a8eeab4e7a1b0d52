#pragma once
// `retry`, "Undo last loss:": after a cup knock-out it puts the profile's stage back to the stage
// of the last cup match. It stands only when the last cup match was played in a stage the profile
// has not passed (a defeat in stage 2 or later); the grant removes it. Free and repeatable; the
// cup's stage results stay as the knock-out left them.
#include <string>

#include "platform/component.h"

namespace tovik {

class Retry : public Component {
public:
  static constexpr int kGrantRetry = 0;
  static constexpr const char* kDefaultEvent = "Bonus:undolastloss:granted";

  std::string event = kDefaultEvent;  // the analytics id of a grant (from the game's settings)

  void onCreate() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;

  void grantRetry();

  // Whether the button stands for these stages: the profile's and the last cup match's.
  static bool offered(std::int64_t profileStage, std::int64_t lastMatchStage);
};

}  // namespace tovik
