/*
 * Confirms a typed name through the kConfirm timer, armed by a tap here or by the header on enter,
 * so both ways end in confirmManagerName.
 */
#include "shell/header/savemanagername.h"

#include "platform/world.h"
#include "shell/header/managerbutton.h"
#include "ui/draw.h"

namespace tovik {

void SaveManagerName::onCreate() {
  depth = kEntryDepth - 1;
  hitBox = Box{-kEntryButtonW / 2, -kEntryButtonH / 2, kEntryButtonW / 2, kEntryButtonH / 2};
}

void SaveManagerName::onTap(Point) { arm(kConfirm, 1); }

void SaveManagerName::onTimer(int k) {
  if (k != kConfirm) return;
  if (auto* h = world().first<ManagerButton>()) {
    h->confirmManagerName();
  } else {
    // confirmManagerName normally resumes the game, so without a header it has to happen here.
    world().resumeAll();
    destroy();
  }
}

void SaveManagerName::onDraw(Canvas& c) {
  drawButton(c, world(), "spr_button_small", x, y, kEntryButtonW, kEntryButtonH, "SAVE");
}

}  // namespace tovik
