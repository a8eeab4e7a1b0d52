#include "platform/world.h"
#include "shell/navigation/menu.h"

namespace tovik {

void Only1Menu::onCreate() {
  if (!world().exists("menu")) world().create("menu");
  destroy();
}

}  // namespace tovik
