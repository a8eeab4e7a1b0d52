/*
 * Compares the global cup stage with the profile's when the button is made, and removes the button
 * if the two leave nothing to undo. A tap asks the reward controller, which arms kGrantRetry here,
 * and that timer copies the global stage into the profile and saves it.
 */
#include "rewards/retry.h"

#include "game/global_keys.h"
#include "platform/analytics.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"
#include "rewards/rewardcontroller.h"
#include "shell/effects/toast.h"
#include "ui/draw.h"

namespace tovik {

namespace {
constexpr double kW = 150, kH = 120;
constexpr Color kTapped = Color::rgb(77, 77, 77);
}  // namespace

// A profile at 0 passes with a last stage of 0 or more. Otherwise 3 against 3 passes, 1 against 1
// fails because the last stage must exceed 1, and 3 against 2 fails because the profile is ahead.
bool Retry::offered(std::int64_t profileStage, std::int64_t lastMatchStage) {
  return (profileStage == 0 || lastMatchStage > 1) && lastMatchStage >= profileStage;
}

void Retry::onCreate() {
  depth = -10;
  sprite = "spr_retry";
  hitBox = Box{-kW / 2, -kH / 2, kW / 2, kH / 2};
  const PlayerData* pd = profile(world());
  if (!pd || !offered(pd->cupstage, g().integer(global::cupstage))) destroy();
}

void Retry::onTap(Point) {
  // Taps go on being taken: each asks again, and the grant comes once.
  requestReward(world(), reward::kUndoLastLoss);
  tint = kTapped;
}

void Retry::grantRetry() {
  World& w = world();
  PlayerData* pd = profile(w);
  if (!pd) return;
  pd->cupstage = g().integer(global::cupstage);
  pd->saveKeys({{profile_key::cupstage, Value(pd->cupstage)}});
  if (Analytics* a = svc().analytics) a->event(event);
  raiseToast(w, "YIihaaa! progress restored!", "Now go and win it this time!");
  destroy();
}

void Retry::onTimer(int k) {
  if (k == kGrantRetry) grantRetry();
}

void Retry::onDraw(Canvas& c) {
  drawPicture(c, world(), sprite, x, y, kW, kH, tint);
  drawShadowText(c, centredText("Undo last loss:", Font::Body19, x, y - kH / 2 - 18));
}

}  // namespace tovik
