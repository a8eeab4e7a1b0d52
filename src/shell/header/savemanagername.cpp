#include "platform/world.h"
#include "shell/header/header.h"
#include "shell/navigation/nav_common.h"

namespace tovik {

void drawEntryButton(Canvas& c, World& w, double x, double y, const std::string& label) {
  drawPicture(c, w, "spr_button_small", x, y, kEntryButtonW, kEntryButtonH);
  TextDraw t = centredText(label, Font::Body24, x, y);
  drawShadowText(c, t);
}

void SaveManagerName::onCreate() {
  depth = -1000;
  hitBox = Box{-kEntryButtonW / 2, -kEntryButtonH / 2, kEntryButtonW / 2, kEntryButtonH / 2};
}

void SaveManagerName::onTap(Point) { arm(kConfirm, 1); }

void SaveManagerName::onTimer(int k) {
  if (k != kConfirm) return;
  if (auto* h = world().first<ManagerButton>()) {
    h->confirmManagerName();
  } else {
    world().resumeAll();
    destroy();
  }
}

void SaveManagerName::onDraw(Canvas& c) { drawEntryButton(c, world(), x, y, "SAVE"); }

}  // namespace tovik
