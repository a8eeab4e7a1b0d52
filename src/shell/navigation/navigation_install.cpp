// The navigation of the screens outside a match: the menu and its buttons, the back button, the
// shop's ways in, the manager header with its name entry, the stadium, and the screens the menu
// leads to, which the later areas fill.
#include <string>
#include <utility>
#include <vector>

#include "game/global_keys.h"
#include "game/install.h"
#include "game/screens.h"
#include "platform/host.h"
#include "platform/world.h"
#include "shell/header/closemanagername.h"
#include "shell/header/managerbutton.h"
#include "shell/header/managernameentry.h"
#include "shell/header/savemanagername.h"
#include "shell/kinds.h"
#include "shell/navigation/backtoprev.h"
#include "shell/navigation/buttonparent.h"
#include "shell/navigation/gotofunds.h"
#include "shell/navigation/headergotofunds.h"
#include "shell/navigation/menu.h"
#include "shell/navigation/nav_common.h"
#include "shell/navigation/only1menu.h"
#include "shell/navigation/roombackground.h"
#include "shell/navigation/roomtitle.h"
#include "shell/navigation/tournamentbutton.h"
#include "shell/stadium/maintenancestadium.h"
#include "shell/stadium/stadium.h"
#include "shell/stadium/upgradestadium.h"

namespace tovik {

namespace {
using namespace navlayout;

Placed title(const std::string& text) {
  return place<RoomTitle>(kind::roomtitle, kHeaderX, kTitleY, [text](RoomTitle& t) { t.title = text; });
}

// A screen's frame: background, title, menu and (where it leads anywhere) the back button; the
// header comes with the creation code so that a later area's header call finds it there.
void frameScreen(World& w, const std::string& name, const std::string& heading, bool back,
                 std::vector<Placed> more = {}) {
  std::vector<Placed> placed = {
      {kind::roombackground, 0, 0, {}}, title(heading), {kind::only1menu, 0, 0, {}}};
  if (back) placed.push_back({kind::backtoprev, kBackX, kBackY, {}});
  for (auto& p : more) placed.push_back(std::move(p));
  w.registerScreen({name, std::move(placed), [](World& world) { createHeader(world); }});
}
}  // namespace

void installNavigation(Host& host) {
  World& w = host.world();
  // No screen starts under a popup that did not survive the change. This runs before a screen's
  // own components, so a popup that opens as its screen is built keeps the flag it raises.
  w.addScreenStart(clearStalePopup);
  w.registerKind<ButtonParent>(kind::buttonparent);
  // The home, team, transfer and shop buttons set only where they lead and their picture.
  const struct {
    const char* kind;
    const char* room;
    const char* sprite;
  } buttons[] = {{kind::homebutton, screen::Room2_mainmenu, "spr_nav_home"},
                 {kind::teambutton, screen::Room4_team, "spr_nav_team"},
                 {kind::transferbutton, screen::Room5_transfermarket, "spr_nav_market"},
                 {kind::shopbutton, screen::Room_shopmain, "spr_nav_shop"}};
  for (const auto& b : buttons) {
    w.registerKind<ButtonParent>(b.kind, kind::buttonparent, [b](ButtonParent& c) {
      c.roomname = b.room;
      c.sprite = b.sprite;
    });
  }
  w.registerKind<TournamentButton>(kind::tournamentbutton, kind::buttonparent);
  w.registerKind<Menu>(kind::menu);
  w.registerKind<Only1Menu>(kind::only1menu);
  w.registerKind<BackToPrev>(kind::backtoprev);
  // The ways to the boosters' shop set only where they lead (and the tab its label).
  w.registerKind<GoToFunds>(kind::gotofunds);
  w.registerKind<GoToFunds>(kind::gotonutrition, "", [](GoToFunds& t) {
    t.target = screen::Room_shop2;
    t.label = "NUTRITION";
  });
  w.registerKind<HeaderGoToFunds>(kind::headergotofunds);
  w.registerKind<HeaderGoToFunds>(kind::headergotonutrition, "",
                                  [](HeaderGoToFunds& t) { t.target = screen::Room_shop2; });
  w.registerKind<ManagerButton>(kind::managerbutton);
  w.registerKind<ManagerNameEntry>(kind::managernameentry);
  w.registerKind<SaveManagerName>(kind::savemanagername);
  w.registerKind<CloseManagerName>(kind::closemanagername);
  w.registerKind<Stadium>(kind::stadium);
  w.registerKind<MaintenanceStadium>(kind::maintenancestadium);
  w.registerKind<UpgradeStadium>(kind::upgradestadium);
  w.registerKind<RoomBackground>(kind::roombackground);
  w.registerKind<RoomTitle>(kind::roomtitle);

  // The cup-select screen is where the back button would lead from itself, so it has none.
  frameScreen(w, screen::Room3_cupselect, "CUPS", false);
  w.extendScreen(screen::Room3_cupselect, {},
                 [](World& world) { world.globals().set(global::lastroom, screen::Room3_cupselect); });
  frameScreen(w, screen::Room4_team, "TEAM", true);
  frameScreen(w, screen::Room5_transfermarket, "TRANSFER MARKET", true);
  const std::vector<Placed> tabs = {{kind::gotofunds, kHeaderX - 170, kTitleY + 75, {}},
                                    {kind::gotonutrition, kHeaderX + 170, kTitleY + 75, {}}};
  frameScreen(w, screen::Room_shopmain, "SHOP", true, tabs);
  frameScreen(w, screen::Room_shop2, "SHOP", true, tabs);

  // The home screen belongs to the start-up; the header, the menu and the stadium join it.
  w.extendScreen(screen::Room2_mainmenu,
                 {{kind::only1menu, 0, 0, {}},
                  {kind::stadium, stadiumlayout::kX, stadiumlayout::kY, {}},
                  {kind::maintenancestadium, stadiumlayout::kMaintenanceX, stadiumlayout::kButtonY, {}},
                  {kind::upgradestadium, stadiumlayout::kUpgradeX, stadiumlayout::kButtonY, {}}},
                 [](World& world) { createHeader(world); });
}

}  // namespace tovik
