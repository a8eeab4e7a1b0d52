/*
 * Relays bonus requests and watches the connection, both driven by timers on one component. A
 * request leaves its code in the global `reward`, and two timer steps later that code picks which
 * kind of button gets its grant timer armed. The connection check re-arms itself on each run, and
 * its two fields decide whether the overlay is drawn and when the game restarts.
 */
#include "rewards/rewardcontroller.h"

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "game/screens.h"
#include "market/kinds.h"
#include "market/speeduptransfer.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"
#include "rewards/freemoney.h"
#include "rewards/kinds.h"
#include "rewards/retry.h"
#include "ui/draw.h"

namespace tovik {

namespace {
// Above everything else on screen: the overlay covers the menu, popups and effects alike.
constexpr int kOverlayDepth = -100000;
constexpr Color kWarning = Color::rgb(255, 42, 0);
constexpr double kPanelX = 875, kPanelY = 500, kPanelW = 760, kPanelH = 330;
}  // namespace

// There is one slot for the code: a second request made before the dispatch replaces the first,
// and the later code is the one granted.
void requestReward(World& w, int code) {
  w.globals().set(global::reward, code);
  w.armAll(kind::rewardcontroller, RewardController::kRequestReward, 1);
}

// The screen test comes first, so it holds without storage too. A missing `playing` key reads as
// the none mark and so counts as no match.
bool RewardController::matchUnderWay(World& w) {
  if (w.currentScreen() == screen::Room4_team_matchprep) return true;
  const Storage* st = w.svc().storage;
  if (!st) return false;
  return roundToInt(st->readNumber(PlayerData::kSection, profile_key::playing, profile_key::mark::none)) !=
         profile_key::mark::none;
}

void RewardController::onCreate() {
  longLived = true;
  depth = kOverlayDepth;
  internet = 0;
  internetping = 0;
  visible = false;  // drawn only while the overlay shows
  arm(kCheckConnection, 1);
}

void RewardController::requestReward() { arm(kDispatchReward, 1); }

void RewardController::dispatchReward() {
  World& w = world();
  switch (g().integer(global::reward)) {
    case reward::kUndoLastLoss: w.armAll(kind::retry, Retry::kGrantRetry, 1); break;
    case reward::kSpeedUp: w.armAll(kind::speeduptransfer, SpeedUpTransfer::kGrantSpeedUp, 1); break;
    case reward::kFreeMoney: w.armAll(kind::freemoney, FreeMoney::kGrantFreeMoney, 1); break;
    default: break;
  }
}

// No device counts as connected. The fifth failure in a row comes 4 * 360 = 1440 frames after the
// first if nothing moves the timer, and one good check sets the count back to 0.
void RewardController::checkConnection() {
  World& w = world();
  const Device* device = svc().device;
  if (!device || device->connected()) {
    internetping = 0;
    internet = 0;
    visible = false;
    arm(kCheckConnection, kConnectedEvery);
    return;
  }
  internet = 1;
  visible = true;
  ++internetping;
  // Armed before the restart test, so checks go on while a match holds the restart off. The count
  // can then pass 5, which is why the test is >= and not ==.
  arm(kCheckConnection, kOfflineEvery);
  // A match under way is played on under the overlay; the restart comes at the first failed
  // check after it is booked and left.
  if (internetping >= kFailedChecksToRestart && !matchUnderWay(w)) {
    w.log().line("no connection after " + std::to_string(internetping) + " checks: restarting");
    w.restartGame();
  }
}

void RewardController::onTimer(int k) {
  switch (k) {
    case kRequestReward: requestReward(); break;
    case kDispatchReward: dispatchReward(); break;
    case kCheckConnection: checkConnection(); break;
    default: break;
  }
}

void RewardController::onDraw(Canvas& c) {
  if (internet != 1) return;
  World& w = world();
  const View& v = w.view();
  drawStretched(c, w, "spr_offline_bg", v.x + v.w / 2, v.y + v.h / 2, v.w, v.h);
  drawPicture(c, w, "spr_offline_panel", kPanelX, kPanelY, kPanelW, kPanelH);
  TextDraw line1 = centredText(kOfflineLine1, Font::Title32, kPanelX, kPanelY + 40);
  line1.color = kWarning;
  drawShadowText(c, line1);
  TextDraw line2 = centredText(kOfflineLine2, Font::Body24, kPanelX, kPanelY + 90);
  line2.color = kWarning;
  drawShadowText(c, line2);
}

void RewardController::dumpFields(nlohmann::json& out) const {
  out["internet"] = internet;
  out["internetping"] = internetping;
}

}  // namespace tovik
