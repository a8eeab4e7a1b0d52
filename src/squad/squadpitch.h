#pragma once
// The pitch `squadpitch` the squad's places stand on, behind everything but the screen's background.
#include "platform/component.h"

namespace tovik {

class SquadPitch : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
