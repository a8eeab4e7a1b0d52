/*
 * Undoes an open popup in one tap, with the derived class naming the popups and the buy button.
 */
#include "market/market_close_button.h"

#include "market/market_layout.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

using namespace marketlayout;

void MarketCloseButton::onCreate() {
  depth = kPopupButtonDepth;
  hitBox = Box{-kCloseW / 2, -kCloseH / 2, kCloseW / 2, kCloseH / 2};
}

void MarketCloseButton::onDraw(Canvas& c) {
  drawButton(c, world(), "spr_button_small", x, y, kCloseW, kCloseH, "CLOSE", tint);
}

void MarketCloseButton::onTap(Point) {
  World& w = world();
  closePopups();
  w.resumeAll();
  w.removeAll(buyKind());
  // Comes last, because the steps above still use this button's world and its overrides.
  destroy();
}

}  // namespace tovik
