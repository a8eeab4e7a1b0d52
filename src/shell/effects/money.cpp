#include "shell/effects/money.h"

#include "platform/canvas.h"
#include "platform/world.h"
#include "shell/kinds.h"

namespace tovik {

namespace {
constexpr int kHeaderRefreshFunds = 4;  // the header's funds refresh asked by a money flight
}

void Money::onCreate() {
  longLived = true;
  depth = -1000;
  sprite = "spr_coin";
  counter = kStart;
  // The burst at the end must not stall on loading its art.
  if (Canvas* c = svc().canvas) c->loadGroup("explosion");
  x = 350;
  y = 970;
  world().armAll(kind::managerbutton, kHeaderRefreshFunds, 1);
}

void Money::onStep() {
  x += 6;
  y -= 7;
  rotation += 10;
  if (--counter <= 1) {
    world().create(kind::explosion, x, y);
    destroy();
  }
}

}  // namespace tovik
