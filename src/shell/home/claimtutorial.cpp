#include "shell/home/claimtutorial.h"

#include <nlohmann/json.hpp>

#include "game/screens.h"
#include "platform/analytics.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/effects/toast.h"
#include "shell/home/home_layout.h"
#include "shell/home/homeui.h"
#include "shell/kinds.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

namespace {
using namespace homelayout;
constexpr Color kBlinkTint = Color::rgb(255, 255, 0);
}  // namespace

void ClaimTutorial::onCreate() {
  depth = -10;
  hitBox = Box{-kCashInW / 2, -kCashInH / 2, kCashInW / 2, kCashInH / 2};
  const HomeUI* panel = world().first<HomeUI>();
  // Once the bonus is claimed the home screen has no cash-in button.
  if (!panel || panel->claimed) {
    destroy();
    return;
  }
  claimable = false;
  text = panel->helptext;
  if (panel->donecount == kFirstTasks) {
    claimable = true;
    arm(kBlink, kBlinkEvery);
  }
}

void ClaimTutorial::onTimer(int k) {
  if (k == kBlink) {
    lit = !lit;
    tint = lit ? kBlinkTint : colors::white;
    if (claimable) arm(kBlink, kBlinkEvery);
  } else if (k == kRestartHome) {
    world().restartScreen();
  }
}

void ClaimTutorial::onTap(Point) {
  // Cashed in: the home screen opens again in a moment, a second tap leads nowhere else.
  if (timer(kRestartHome) >= 0) return;
  if (claimable)
    cashIn();
  else
    world().gotoScreen(screen::Room2_tutorial2);
}

void ClaimTutorial::cashIn() {
  World& w = world();
  PlayerData* pd = profile(w);
  if (!pd) return;
  claimable = false;
  lit = false;
  tint = colors::white;
  pd->funds += kBonus;
  if (Analytics* a = svc().analytics) a->event(kEvent);
  // The funds reach the disk before the flag that locks the bonus: a run killed in between finds
  // the bonus to claim again, never a claimed bonus that was not paid.
  const bool fundsSaved = pd->saveFunds();
  if (fundsSaved) svc().storage->writeNumber(PlayerData::kSection, kTasksClaimedKey, 1);
  pd->arm(PlayerData::kSaveProfile, 1);
  arm(kRestartHome, kRestartDelay);
  createTransition(w);
  if (w.kindExists(kind::explosion)) w.create(kind::explosion, x, y - kBurstAbove);
  raiseToast(w, "You completed all challenges.", "THAT'S 50 MILLION TO THA BANK!");
}

void ClaimTutorial::onDraw(Canvas& c) {
  World& w = world();
  if (claimable) {
    drawPicture(c, w, "spr_home_cashin", x, y, kCashInW, kCashInH, tint);
    return;
  }
  drawPicture(c, w, "spr_button_small", x, y, kCashInW, kCashInH, colors::white, 0.5);
  TextDraw t = centredText(text, Font::Body24, x, y - 4);
  t.alpha = 0.5;
  drawShadowText(c, t);
}

void ClaimTutorial::dumpFields(nlohmann::json& out) const {
  out["claimable"] = claimable;
  out["text"] = text;
}

}  // namespace tovik
