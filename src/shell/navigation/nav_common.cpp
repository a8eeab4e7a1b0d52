/*
 * Reads and resets the shared popup flag and starts the screen-change effect. The flag survives
 * only while a rewards popup exists.
 */
#include "shell/navigation/nav_common.h"

#include "game/global_keys.h"
#include "shell/kinds.h"

namespace tovik {

bool popupOpen(World& w) { return w.globals().num(global::popup) != 0; }

void clearStalePopup(World& w) {
  if (!w.exists(kind::rewards)) w.globals().set(global::popup, 0);
}

void createTransition(World& w) {
  if (w.kindExists(kind::transition2)) w.create(kind::transition2);
}

}  // namespace tovik
