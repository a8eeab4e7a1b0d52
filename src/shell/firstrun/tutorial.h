#pragma once
// `tutorial`: the help room's typed text, starting with the greeting; the page buttons type their
// pages into it.
#include "shell/firstrun/typewriter.h"

namespace tovik {

class Tutorial : public Typewriter {
public:
  static const char* const kGreeting;
  void onCreate() override;
};

}  // namespace tovik
