#pragma once
// A screen's title `roomtitle`, outside a match.
#include <string>

#include "platform/component.h"

namespace tovik {

class RoomTitle : public Component {
public:
  std::string title;
  void onCreate() override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
