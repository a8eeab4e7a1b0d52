#pragma once
// The plain background `roombackground` of a screen outside a match.
#include "platform/component.h"

namespace tovik {

class RoomBackground : public Component {
public:
  void onCreate() override;
};

}  // namespace tovik
