#pragma once
// The help popup `popuphelp`: two lines on the squad screen over the dimmed screen, closed by a
// tap. Nothing beneath is suspended. While one is open the popup flag is up, so that the tap that
// closes it does not also open a player card or start a drag beneath it; with several open, a tap
// closes only the newest.
#include <string>

#include "platform/component.h"

namespace tovik {

class PopupHelp : public Component {
public:
  static constexpr const char* kLine1 = "Drag and drop a player to change their position";
  static constexpr const char* kLine2 = "Tap on a player to see their details or to sell them";

  std::string line1 = kLine1;
  std::string line2 = kLine2;

  void onCreate() override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;
};

}  // namespace tovik
