/*
 * Builds the menu column one button at a time: creation arms one timer per button, and each timer
 * places its button in a fixed row. When the menu goes, the buttons go too.
 */
#include "shell/navigation/menu.h"

#include <string>

#include "platform/world.h"
#include "shell/navigation/buttonparent.h"
#include "shell/kinds.h"
#include "shell/navigation/nav_common.h"

namespace tovik {

namespace {
// A button of the column at its row (0 at the top), unless one of its kind exists.
void ensureButton(World& w, const std::string& kind, int row) {
  // An existing button is left as it stands, so a timer that fires again adds no duplicate. Row 3
  // is centred at y = 305 + 3 * 150 = 755.
  if (w.exists(kind)) return;
  auto* b = w.create<ButtonParent>(kind);
  if (b) placeButton(*b, navlayout::kMenuX, navlayout::kMenuTop + row * navlayout::kMenuStep, navlayout::kButtonSize);
}
}  // namespace

void Menu::onCreate() {
  longLived = true;
  depth = -999;
  arm(kCupsTimer, kCupsAt);
  arm(kTeamTimer, kTeamAt);
  arm(kTransferTimer, kTransferAt);
  arm(kShopTimer, kShopAt);
}

// The column's four kinds are registered under this parent kind.
void Menu::onDestroy() { world().removeAll(kind::buttonparent); }

void Menu::onTimer(int k) {
  switch (k) {
    case kCupsTimer: ensureButton(world(), kind::tournamentbutton, 0); break;
    case kTeamTimer: ensureButton(world(), kind::teambutton, 1); break;
    case kTransferTimer: ensureButton(world(), kind::transferbutton, 2); break;
    case kShopTimer: ensureButton(world(), kind::shopbutton, 3); break;
    case kNavigationTimer: ensureButton(world(), kind::transferbutton, 2); break;
    default: break;
  }
}

}  // namespace tovik
