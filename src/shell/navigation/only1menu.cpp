/*
 * Creates the menu unless one exists, then destroys itself either way.
 */
#include "shell/navigation/only1menu.h"

#include "platform/world.h"
#include "shell/kinds.h"

namespace tovik {

void Only1Menu::onCreate() {
  if (!world().exists(kind::menu)) world().create(kind::menu);
  destroy();
}

}  // namespace tovik
