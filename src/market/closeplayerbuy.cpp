#include "market/closeplayerbuy.h"

#include "market/kinds.h"
#include "market/market_layout.h"
#include "market/transferplayerparent.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

using namespace marketlayout;

void ClosePlayerBuy::onCreate() {
  depth = kPopupButtonDepth;
  hitBox = Box{-kCloseW / 2, -kCloseH / 2, kCloseW / 2, kCloseH / 2};
}

void ClosePlayerBuy::onDraw(Canvas& c) {
  drawButton(c, world(), "spr_button_small", x, y, kCloseW, kCloseH, "CLOSE", tint);
}

void ClosePlayerBuy::onTap(Point) {
  World& w = world();
  closeOfferPopups(w);
  w.resumeAll();
  w.removeAll(kind::buyplayer);
  destroy();
}

}  // namespace tovik
