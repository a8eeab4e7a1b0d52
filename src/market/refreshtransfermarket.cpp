/*
 * Runs the wait between two refreshes: clickable says whether a tap counts, click_time holds the
 * due time, and the stored file carries that time across visits. onCreate restores the state, a
 * repeating check ends the wait and a tap starts a new one. Filling and showing the offers is left
 * to the TransferController, which is only given its start slot and a timer here.
 */
#include "market/refreshtransfermarket.h"

#include <nlohmann/json.hpp>

#include "market/due_time.h"
#include "market/kinds.h"
#include "market/market_files.h"
#include "market/market_layout.h"
#include "market/speeduptransfer.h"
#include "market/transfercontroller.h"
#include "platform/clock.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

using namespace marketlayout;

namespace {
constexpr char kPicture[] = "spr_market_refresh";
constexpr Color kLockedTint = Color::rgb(204, 204, 204);
// The label stands right of the picture's icon.
constexpr double kLabelDx = 42, kLabelW = 380;
}  // namespace

double RefreshTransferMarket::now() const { return svc().clock->now(); }

// The restored time is limited to one whole wait: if a clock set back by a day leaves 27 hours to
// go, the due time becomes three hours from now. The file is rewritten only when the value
// changes.
std::optional<double> RefreshTransferMarket::storedDue() {
  Storage& st = *svc().storage;
  std::optional<double> due = duetime::read(st, marketfile::kRefreshDue);
  if (!due) return std::nullopt;
  const double held = duetime::heldToWait(*due, now(), duetime::kRefreshWait);
  if (held != *due) duetime::write(st, marketfile::kRefreshDue, held, true);
  return held;
}

void RefreshTransferMarket::onCreate() {
  depth = kCardDepth;
  sprite = kPicture;
  hitBox = Box{-kRefreshW / 2, -kRefreshH / 2, kRefreshW / 2, kRefreshH / 2};
  Storage& st = *svc().storage;
  // countPurchase adds only to a file that exists, so it is made here at zero.
  if (!st.exists(marketfile::kPurchaseCount)) st.writeLine(marketfile::kPurchaseCount, "0");
  click_time = storedDue();
  if (click_time) {
    // A due time already reached still has the stored list shown; the button is just available at
    // once.
    clickable = due::reached(now(), *click_time);
    if (auto* ctl = world().first<TransferController>()) {
      ctl->i = 1;
      ctl->arm(TransferController::kShowListedOffers, 1);
    }
  } else {
    // No refresh pending (a line that is no number counts as none): the slots stay empty.
    clickable = true;
  }
  if (clickable) disableSpeedUp();
  arm(kCheck, kCheckEvery);
}

void RefreshTransferMarket::disableSpeedUp() {
  for (auto* s : world().all<SpeedUpTransfer>()) s->disableSpeedUp();
}

void RefreshTransferMarket::check() {
  if (!clickable) {
    // Corrects the copy in memory only; storedDue does the same for the file.
    if (click_time) click_time = duetime::heldToWait(*click_time, now(), duetime::kRefreshWait);
    if (!click_time || due::reached(now(), *click_time)) {
      clickable = true;
      click_time.reset();
      Storage& st = *svc().storage;
      // With the file gone, the next onCreate finds no due time and takes the refresh as
      // available.
      if (st.exists(marketfile::kRefreshDue)) st.remove(marketfile::kRefreshDue);
    }
  }
  arm(kCheck, kCheckEvery);
  if (clickable)
    disableSpeedUp();
  else
    world().armAll(kind::speeduptransfer, SpeedUpTransfer::kUpdateSpeedUpState, kSpeedUpStateDelay);
}

void RefreshTransferMarket::onTap(Point) {
  if (clickable) refresh();
}

void RefreshTransferMarket::refresh() {
  if (auto* ctl = world().first<TransferController>()) {
    ctl->aantal = TransferController::kSlots;
    ctl->i = 1;
    ctl->arm(TransferController::kRefillMarket, 1);
  }
  clickable = false;
  Storage& st = *svc().storage;
  click_time = duetime::after(now(), duetime::kRefreshWait);
  duetime::write(st, marketfile::kRefreshDue, *click_time, true);
  st.writeLine(marketfile::kPurchaseCount, "0");
}

void RefreshTransferMarket::cutRefreshWait() {
  // No pending wait: nothing to cut.
  if (!click_time) return;
  // clickable is left alone: even when the cut puts the due time in the past, it is the next check
  // that ends the wait.
  click_time = *click_time - duetime::kSpeedUpCut;
  duetime::write(*svc().storage, marketfile::kRefreshDue, *click_time, true);
}

void RefreshTransferMarket::onTimer(int k) {
  if (k == kCheck)
    check();
  else if (k == kCutRefreshWait)
    cutRefreshWait();
}

void RefreshTransferMarket::onDraw(Canvas& c) {
  World& w = world();
  std::string label;
  Color tint = colors::white;
  if (clickable) {
    label = "TAP TO REFRESH AND REFILL";
  } else if (click_time && !due::reached(now(), *click_time)) {
    label = "REFRESH AND REFILL IN " + duetime::countdown(now(), *click_time);
    tint = kLockedTint;
  } else {
    return;  // the wait is over; the next check makes the refresh available
  }
  drawPicture(c, w, kPicture, x, y, kRefreshW, kRefreshH, tint);
  TextDraw t = centredText(label, Font::Body24, x + kLabelDx, y - 3);
  // Centred 42 right of the middle and at most 380 wide, the label stays between x - 148 and x +
  // 232, inside the picture's right edge at x + 250.
  fitText(c, t, kLabelW);
  drawShadowText(c, t);
}

void RefreshTransferMarket::dumpFields(nlohmann::json& out) const {
  out["clickable"] = clickable;
  if (click_time)
    out["click_time"] = *click_time;
  else
    out["click_time"] = nullptr;
}

}  // namespace tovik
