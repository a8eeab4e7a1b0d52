#pragma once
// `tutorialreset`: brings back the first run and the task checklist.
#include "shell/firstrun/tutorialknop.h"

namespace tovik {

class TutorialReset : public TutorialKnop {
public:
  void onCreate() override;
  void onTap(Point) override;
};

}  // namespace tovik
