/*
 * Changes the club's funds by a signed amount, then restarts the screen on a timer.
 */
#include "market/market_dev_button.h"

#include "platform/world.h"
#include "profile/player_data.h"
#include "ui/draw.h"

namespace tovik {

namespace {
constexpr int kRestartTimer = 1;
constexpr int kRestartDelay = 10;
}  // namespace

void MarketFundButton::onDraw(Canvas& c) {
  Component::onDraw(c);
  TextDraw t = centredText(label(), Font::Small14, x, y);
  t.color = Color::rgb(255, 0, 0);
  drawShadowText(c, t);
}

void MarketFundButton::act() {
  if (PlayerData* pd = profile(world())) {
    pd->funds += change_;
    pd->arm(PlayerData::kSaveProfile, 1);
  }
  // The save is armed with 1 and the restart with 10, leaving the save time to run first. Without
  // a profile the screen still restarts.
  arm(kRestartTimer, kRestartDelay);
}

void MarketFundButton::onOwnTimer(int k) {
  if (k == kRestartTimer) world().restartScreen();
}

}  // namespace tovik
