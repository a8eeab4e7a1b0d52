#pragma once
// The notification `toast`: the game's one way of telling the player something.
#include <string>

#include "platform/component.h"

namespace tovik {

class World;

class Toast : public Component {
public:
  static constexpr int kFadeStep = 0;
  static constexpr int kTextOn = 1;
  static constexpr int kEnd = 2;
  static constexpr int kRestartToast = 3;  // the navigation follow-up: the start check again
  static constexpr double kAnchorX = 1330;
  static constexpr double kAnchorY = 200;
  static constexpr int kLife = 300;

  // Set by whoever raises it, right after creating it.
  std::string message = "0";
  std::string message2 = "0";
  std::string type;  // "transfer", "lost" or nothing

  double opacity = 0;        // the background's
  bool textVisible = false;

  void onCreate() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

private:
  void startCheck();
};

// Raises a notification (replacing any on screen) with its two lines and optional type
// ("transfer" or "lost").
Component* raiseToast(World& w, const std::string& message, const std::string& message2, const std::string& type = "");

}  // namespace tovik
