#pragma once
// The menu button `buttonparent`, the parent of the home, team, transfer, shop and cup buttons (all
// but the cup button set only their target and picture on this class). A tap greys the button for
// 30 frames and, with no modal popup open, changes to its target screen 2 frames later with the
// screen-change effect and the navigation follow-up.
#include <string>

#include "game/screens.h"
#include "platform/component.h"

namespace tovik {

class ButtonParent : public Component {
public:
  static constexpr int kFadeInStep = 0;
  static constexpr int kNavigate = 1;
  static constexpr int kUntint = 4;
  static constexpr int kFadeFrames = 5;
  static constexpr int kNavigateDelay = 2;
  static constexpr int kTintFrames = 30;
  static constexpr int kFollowUpDelay = 10;

  std::string roomname = screen::Room3_cupselect;
  double zicht = 0;

  void onCreate() override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void dumpFields(nlohmann::json& out) const override;

protected:
  // The tap's steps; the cup button keeps `impulse` as it is.
  void tapSteps(bool clearImpulse);
  // The picture and the box it fills.
  double size = 140;
};

// Sets a button's place and the size of its picture and tap area.
void placeButton(ButtonParent& b, double x, double y, double size);

}  // namespace tovik
