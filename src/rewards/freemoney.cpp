#include "rewards/freemoney.h"

#include <nlohmann/json.hpp>

#include "market/due_time.h"
#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/notifications.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "rewards/rewardcontroller.h"
#include "shell/effects/toast.h"
#include "shell/kinds.h"
#include "ui/draw.h"

namespace tovik {

namespace {
constexpr double kW = 460, kH = 240;
// The texts stand on the plate right of the money bag.
constexpr double kTextDx = 78;
constexpr Color kAmount = Color::rgb(255, 226, 122);
}  // namespace

double FreeMoney::now() const { return svc().clock ? svc().clock->now() : 0; }

void FreeMoney::onCreate() {
  depth = -10;
  sprite = "spr_freemoney";
  hitBox = Box{-kW / 2, -kH / 2, kW / 2, kH / 2};
  click_time = duetime::read(*svc().storage, kBonusFile);
  // No file, or a line that is no number: the bonus is there and stays there.
  if (!click_time) return;
  check();
}

void FreeMoney::check() {
  if (click_time) {
    // A clock set back never makes the wait longer than a whole one.
    const double held = duetime::heldToWait(*click_time, now(), kWait, false);
    if (held != *click_time) {
      click_time = held;
      duetime::write(*svc().storage, kBonusFile, held, false);
    }
    locked = !due::reached(now(), *click_time);
  }
  arm(kCheck, kCheckEvery);
}

void FreeMoney::onTap(Point) {
  // Open until the grant runs: a second tap before it asks again, and the last ask wins.
  if (!locked) requestReward(world(), reward::kFreeMoney);
}

void FreeMoney::grantFreeMoney() {
  World& w = world();
  PlayerData* pd = profile(w);
  if (!pd) return;
  pd->funds += kBonus;
  if (Analytics* a = svc().analytics) a->event(event);
  if (Notifications* n = svc().notifications) {
    n->cancel(kReminderUid);
    n->schedule(kReminderUid, kReminderDelay, now(), kReminderTitle, kReminderMessage, "");
  }
  // The funds reach the disk before the lock: a run killed in between may pay the bonus twice,
  // never lose one that is locked.
  const bool fundsSaved = pd->saveFunds();
  pd->arm(PlayerData::kSaveProfile, 1);
  locked = true;
  click_time = now() + kWait;
  if (fundsSaved) duetime::write(*svc().storage, kBonusFile, *click_time, false);
  raiseToast(w, "WOOHOO! FREE MONEY", "25 MILLION ADDED TO YOUR BANK");
  if (w.kindExists(kind::money)) w.create(kind::money);
  arm(kRestartScreen, kRestartDelay);
}

void FreeMoney::onTimer(int k) {
  switch (k) {
    case kCheck: check(); break;
    case kGrantFreeMoney: grantFreeMoney(); break;
    case kRestartScreen: world().restartScreen(); break;
    default: break;
  }
}

void FreeMoney::onDraw(Canvas& c) {
  World& w = world();
  drawPicture(c, w, sprite, x, y, kW, kH);
  const double tx = x + kTextDx;
  if (locked && click_time) {
    drawPicture(c, w, "Spr_freemoneyinactive", x, y, kW, kH);
    drawShadowText(c, centredText("NEXT BONUS", Font::Body24, tx, y - 26));
    drawShadowText(c, centredText(duetime::countdown(now(), *click_time), Font::Title32, tx, y + 18));
    return;
  }
  drawShadowText(c, centredText("FREE MONEY", Font::Title32, tx, y - 34));
  TextDraw amount = centredText("25 MILLION", Font::Body24, tx, y + 6);
  amount.color = kAmount;
  drawShadowText(c, amount);
  drawShadowText(c, centredText("TAP TO COLLECT", Font::Small14, tx, y + 44));
}

void FreeMoney::dumpFields(nlohmann::json& out) const {
  out["locked"] = locked;
  if (click_time)
    out["click_time"] = *click_time;
  else
    out["click_time"] = nullptr;
}

}  // namespace tovik
