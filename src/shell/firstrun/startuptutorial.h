#pragma once
// `startuptutorial`: Tovik's two introduction texts on the first-run screen `Room2_tutorial`; the
// colour buttons appear when the first is done.
#include "shell/firstrun/typewriter.h"

namespace tovik {

class StartupTutorial : public Typewriter {
public:
  static const char* const kText1;
  static const char* const kText2;
  bool secondText = false;
  void onCreate() override;
  void onStep() override;
};

}  // namespace tovik
