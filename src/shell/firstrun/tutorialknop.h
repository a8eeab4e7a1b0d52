#pragma once
// The help room's page buttons: `tutorialknop` and, setting only their title and page on the same
// class, `tutorialknop2` .. `tutorialknop8`.
#include <string>

#include "platform/component.h"

namespace tovik {

class TutorialKnop : public Component {
public:
  static constexpr int kUntint = 4;
  std::string title;
  std::string page;
  void onCreate() override;
  void onTap(Point) override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
};

struct HelpPage {
  const char* kind;
  const char* title;
  const char* page;
};
// The eight pages in button order.
extern const HelpPage kHelpPages[8];

}  // namespace tovik
