#pragma once
// `startupbackdrop`: a start-up screen's background picture, behind everything else.
#include "platform/component.h"

namespace tovik {

class StartupBackdrop : public Component {
public:
  void onCreate() override { depth = 10000; }
};

}  // namespace tovik
