/*
 * Runs a button with two states, held together in clickable, label and tint. Creation picks the
 * state from the refresh's clickable flag, and a timer or a tap switches it later. A tap only
 * sends the reward request and greys the button; the wait is cut when the kGrantSpeedUp timer
 * fires, which arms a timer on the refresh kind.
 */
#include "market/speeduptransfer.h"

#include <nlohmann/json.hpp>

#include "market/kinds.h"
#include "market/market_layout.h"
#include "market/refreshtransfermarket.h"
#include "platform/world.h"
#include "rewards/rewardcontroller.h"
#include "ui/draw.h"

namespace tovik {

using namespace marketlayout;

namespace {
constexpr char kPicture[] = "spr_market_speedup";
constexpr Color kGreyed = Color::rgb(179, 179, 179);
}  // namespace

void SpeedUpTransfer::onCreate() {
  depth = kCardDepth;
  sprite = kPicture;
  hitBox = Box{-kSpeedUpW / 2, -kSpeedUpH / 2, kSpeedUpW / 2, kSpeedUpH / 2};
  // It takes the refresh's state from the first frame on.
  auto* refresh = world().first<RefreshTransferMarket>();
  // With no refresh in the world the button starts greyed, as it does when the refresh itself can
  // be tapped.
  if (refresh && !refresh->clickable)
    updateSpeedUpState();
  else
    disableSpeedUp();
}

void SpeedUpTransfer::disableSpeedUp() {
  clickable = false;
  label = kAvailableLabel;
  tint = kGreyed;
}

void SpeedUpTransfer::updateSpeedUpState() {
  clickable = true;
  label = kPendingLabel;
  tint = colors::white;
}

void SpeedUpTransfer::grantSpeedUp() { world().armAll(kind::refreshtransfermarket, RefreshTransferMarket::kCutRefreshWait, 1); }

void SpeedUpTransfer::onTimer(int k) {
  if (k == kUpdateSpeedUpState)
    updateSpeedUpState();
  else if (k == kGrantSpeedUp)
    grantSpeedUp();
}

void SpeedUpTransfer::onTap(Point) {
  // A second tap while greyed ends here, so it sends no second request.
  if (!clickable) return;
  requestReward(world(), reward::kSpeedUp);
  // Greyed until the refresh button's next check sets the state again.
  disableSpeedUp();
}

void SpeedUpTransfer::onDraw(Canvas& c) {
  drawPicture(c, world(), kPicture, x, y, kSpeedUpW, kSpeedUpH, tint);
  drawShadowText(c, centredText(label, Font::Body19, x, kSpeedUpLabelY));
}

void SpeedUpTransfer::dumpFields(nlohmann::json& out) const {
  out["clickable"] = clickable;
  out["label"] = label;
}

}  // namespace tovik
