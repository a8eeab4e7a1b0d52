#pragma once
// The reward controller `rewardcontroller`. A bonus button sets the global `reward` to its code
// and asks for `requestReward`; a frame later the controller asks for `dispatchReward`, which
// hands the grant to the button owning the code a frame after that: a tap at frame t is granted
// at t + 3. It also watches the network: while the device is offline it shows its overlay, and
// after five failed checks in a row it restarts the whole game (never while a match is under way).
// Long-lived; every start of the game makes it anew.
#include "platform/component.h"

namespace tovik {

class World;

namespace reward {
// The codes of the global `reward`.
inline constexpr int kUndoLastLoss = 1;
inline constexpr int kSpeedUp = 2;
inline constexpr int kFreeMoney = 3;
}  // namespace reward

class RewardController : public Component {
public:
  static constexpr int kRequestReward = 0;
  static constexpr int kDispatchReward = 1;
  // The watchdog runs on the navigation follow-up's timer, so a screen change made by a menu
  // button moves the next check to 10 frames after it.
  static constexpr int kCheckConnection = kNavigationTimer;
  static constexpr int kConnectedEvery = 560;
  static constexpr int kOfflineEvery = 360;
  static constexpr int kFailedChecksToRestart = 5;

  static constexpr const char* kOfflineLine1 = "Poor internet connection";
  static constexpr const char* kOfflineLine2 = "Please reconnect before we lose you!";

  int internet = 0;      // 1 while the offline overlay shows
  int internetping = 0;  // failed checks in a row

  void onCreate() override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // The operations (run when their timer fires; call them directly only in tests).
  void requestReward();
  void dispatchReward();
  void checkConnection();

  // A match is under way from its first kick-off until its result is booked, and the match
  // screen holds it through both halves and the break: a restart then would book a forfeit.
  static bool matchUnderWay(World& w);
};

// What a bonus button does on a tap: sets `reward` to its code and asks the controller for the
// bonus one frame ahead. Nothing is asked when there is no controller.
void requestReward(World& w, int code);

}  // namespace tovik
