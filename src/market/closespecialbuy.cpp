#include "market/closespecialbuy.h"

#include "market/kinds.h"
#include "market/market_layout.h"
#include "market/transferplayerspecial.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

using namespace marketlayout;

void CloseSpecialBuy::onCreate() {
  depth = kPopupButtonDepth;
  hitBox = Box{-kCloseW / 2, -kCloseH / 2, kCloseW / 2, kCloseH / 2};
}

void CloseSpecialBuy::onDraw(Canvas& c) {
  drawButton(c, world(), "spr_button_small", x, y, kCloseW, kCloseH, "CLOSE", tint);
}

void CloseSpecialBuy::onTap(Point) {
  World& w = world();
  closeSpecialPopups(w);
  w.resumeAll();
  w.removeAll(kind::buyspecial);
  destroy();
}

}  // namespace tovik
