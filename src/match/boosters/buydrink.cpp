/*
 * Sells one booster pack against the profile's funds. A single affordability test in the tap picks
 * both notification texts and decides whether anything is bought, so the message and the purchase
 * agree. Stock and funds change before the save is armed and the screen restarts.
 */
#include "match/boosters/buydrink.h"

#include <nlohmann/json.hpp>

#include "match/kinds.h"
#include "match/managing_layout.h"
#include "platform/analytics.h"
#include "platform/numbers.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/effects/toast.h"
#include "ui/draw.h"

namespace tovik {

using namespace managinglayout;

void Buydrink::onCreate() { hitBox = Box{-kPackW / 2, -kPackH / 2, kPackW / 2, kPackH / 2}; }

void Buydrink::onTap(Point) {
  World& w = world();
  PlayerData* pd = profile(w);
  // Funds equal to the price are enough. A missing profile counts as unable to pay, so the code
  // after the early return can use pd unchecked.
  const bool affordable = pd && pd->funds >= price;
  raiseToast(w, affordable ? bought1 : poor1, affordable ? bought2 : poor2);
  if (!affordable) return;
  if (w.kindExists(kind::boosters)) w.create(kind::boosters, kBoostersX, kBoostersY);
  (lasagna ? pd->lasagna : pd->drink) += amount;
  pd->funds -= price;
  pd->arm(PlayerData::kSaveProfile, 1);
  if (Analytics* a = svc().analytics) a->event(analyticsEvent);
  w.restartScreen();
}

void Buydrink::onDraw(Canvas& c) {
  World& w = world();
  drawPicture(c, w, "spr_pack", x, y, kPackW, kPackH, colors::white, 1, lasagna ? 1 : 0);
  drawShadowText(c, centredText("x " + std::to_string(amount), Font::Big40, x + 80, y + 62), 0, 3);
  // The division is in floating point to keep part millions: 2500000 gives 2.5, where integer
  // division would give 2.
  drawShadowText(c, centredText(numText(static_cast<double>(price) / 1000000.0) + "M", Font::Title32, x + 22,
                                y + kPackH / 2 - 62),
                 0, 2);
}

void Buydrink::dumpFields(nlohmann::json& out) const {
  out["price"] = price;
  out["lasagna"] = lasagna;
}

}  // namespace tovik
