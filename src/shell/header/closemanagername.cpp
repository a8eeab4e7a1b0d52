/*
 * Closes the name entry through the header's closeNameEntry, which also resumes the game, clears
 * the typed text and removes this button; with no ManagerButton it resumes the game and destroys
 * only itself.
 */
#include "shell/header/closemanagername.h"

#include "platform/world.h"
#include "shell/header/managerbutton.h"
#include "ui/draw.h"

namespace tovik {

void CloseManagerName::onCreate() {
  depth = kEntryDepth - 1;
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

void CloseManagerName::onDraw(Canvas& c) {
  drawButton(c, world(), "spr_button_small", x, y, kEntryButtonW, kEntryButtonH, "CLOSE");
}

}  // namespace tovik
