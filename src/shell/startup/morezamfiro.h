#pragma once
// `moreZamfiro`: an invisible tap area that opens the maker's video channel in a new browser window.
#include <string>

#include "platform/component.h"

namespace tovik {

class MoreZamfiro : public Component {
public:
  std::string url;  // the channel's address, from the game's settings
  void onCreate() override;
  void onDraw(Canvas&) override {}
  void onTap(Point) override;
};

}  // namespace tovik
