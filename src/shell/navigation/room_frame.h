#pragma once
// The plain furniture of a screen outside a match: its background `roombackground` and its title
// `roomtitle`.
#include <string>

#include "platform/component.h"

namespace tovik {

class RoomBackground : public Component {
public:
  void onCreate() override;
};

class RoomTitle : public Component {
public:
  std::string title;
  void onCreate() override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
