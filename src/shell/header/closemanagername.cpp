#include "platform/world.h"
#include "shell/header/header.h"
#include "shell/navigation/nav_common.h"

namespace tovik {

void CloseManagerName::onCreate() {
  depth = -1000;
  hitBox = Box{-kEntryButtonW / 2, -kEntryButtonH / 2, kEntryButtonW / 2, kEntryButtonH / 2};
}

void CloseManagerName::onTap(Point) {
  if (auto* h = world().first<ManagerButton>()) {
    h->closeNameEntry();
  } else {
    world().resumeAll();
    destroy();
  }
}

void CloseManagerName::onDraw(Canvas& c) { drawEntryButton(c, world(), x, y, "CLOSE"); }

}  // namespace tovik
