/*
 * Creates the menu unless one exists, then removes itself.
 */
#include "platform/world.h"
#include "shell/menu.h"

namespace tovik {

void Only1Menu::onCreate() {
  if (!world().exists("menu")) world().create("menu");
  destroy();
}

}  // namespace tovik
