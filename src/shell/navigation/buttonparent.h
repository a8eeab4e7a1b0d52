#pragma once
// The menu buttons `buttonparent` and its children: the home, team, transfer, shop and cup buttons.
// A tap greys the button for 30 frames and, with no modal popup open, changes to its target screen
// 2 frames later with the screen-change effect and the navigation follow-up.
#include <string>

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

  std::string roomname = "Room3_cupselect";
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

class HomeButton : public ButtonParent {
public:
  HomeButton() { roomname = "Room2_mainmenu"; sprite = "spr_nav_home"; }
};

class TeamButton : public ButtonParent {
public:
  TeamButton() { roomname = "Room4_team"; sprite = "spr_nav_team"; }
};

class TransferButton : public ButtonParent {
public:
  TransferButton() { roomname = "Room5_transfermarket"; sprite = "spr_nav_market"; }
};

class ShopButton : public ButtonParent {
public:
  ShopButton() { roomname = "Room_shopmain"; sprite = "spr_nav_shop"; }
};

class TournamentButton : public ButtonParent {
public:
  TournamentButton() { roomname = "Room3_cupselect"; sprite = "spr_nav_cups"; }
  void onTap(Point) override;
};

// Sets a button's place and the size of its picture and tap area.
void placeButton(ButtonParent& b, double x, double y, double size);

}  // namespace tovik
