// The navigation of the screens outside a match: the menu and its buttons, the back button, the
// shop's ways in, the manager header with its name entry, the stadium, and the screens the menu
// leads to, which the later areas fill.
#include <string>
#include <utility>
#include <vector>

#include "game/install.h"
#include "platform/host.h"
#include "platform/world.h"
#include "shell/navigation/backtoprev.h"
#include "shell/navigation/buttonparent.h"
#include "shell/navigation/gotofunds.h"
#include "shell/header/header.h"
#include "shell/navigation/menu.h"
#include "shell/navigation/nav_common.h"
#include "shell/navigation/room_frame.h"
#include "shell/stadium/stadium.h"

namespace tovik {

namespace {
using namespace navlayout;

Placed title(const std::string& text) {
  return place<RoomTitle>("roomtitle", kHeaderX, kTitleY, [text](RoomTitle& t) { t.title = text; });
}

// A screen's frame: background, title, menu and (where it leads anywhere) the back button; the
// header comes with the creation code so that a later area's header call finds it there.
void frameScreen(World& w, const std::string& name, const std::string& heading, bool back,
                 std::vector<Placed> more = {}) {
  std::vector<Placed> placed = {{"roombackground", 0, 0, {}}, title(heading), {"only1menu", 0, 0, {}}};
  if (back) placed.push_back({"backtoprev", kBackX, kBackY, {}});
  for (auto& p : more) placed.push_back(std::move(p));
  w.registerScreen({name, std::move(placed), [](World& world) { createHeader(world); }});
}
}  // namespace

void installNavigation(Host& host) {
  World& w = host.world();
  // No screen starts under a popup that did not survive the change. This runs before a screen's
  // own components, so a popup that opens as its screen is built keeps the flag it raises.
  w.addScreenStart(clearStalePopup);
  w.registerKind<ButtonParent>("buttonparent");
  w.registerKind<HomeButton>("homebutton", "buttonparent");
  w.registerKind<TeamButton>("teambutton", "buttonparent");
  w.registerKind<TransferButton>("transferbutton", "buttonparent");
  w.registerKind<ShopButton>("shopbutton", "buttonparent");
  w.registerKind<TournamentButton>("tournamentbutton", "buttonparent");
  w.registerKind<Menu>("menu");
  w.registerKind<Only1Menu>("only1menu");
  w.registerKind<BackToPrev>("backtoprev");
  w.registerKind<GoToFunds>("gotofunds");
  w.registerKind<GoToNutrition>("gotonutrition");
  w.registerKind<HeaderGoToFunds>("headergotofunds");
  w.registerKind<HeaderGoToNutrition>("headergotonutrition");
  w.registerKind<ManagerButton>("managerbutton");
  w.registerKind<SaveManagerName>("savemanagername");
  w.registerKind<CloseManagerName>("closemanagername");
  w.registerKind<Stadium>("stadium");
  w.registerKind<MaintenanceStadium>("maintenancestadium");
  w.registerKind<UpgradeStadium>("upgradestadium");
  w.registerKind<RoomBackground>("roombackground");
  w.registerKind<RoomTitle>("roomtitle");

  // The cup-select screen is where the back button would lead from itself, so it has none.
  frameScreen(w, "Room3_cupselect", "CUPS", false);
  w.extendScreen("Room3_cupselect", {}, [](World& world) { world.globals().set("lastroom", "Room3_cupselect"); });
  frameScreen(w, "Room4_team", "TEAM", true);
  frameScreen(w, "Room5_transfermarket", "TRANSFER MARKET", true);
  const std::vector<Placed> tabs = {{"gotofunds", kHeaderX - 170, kTitleY + 75, {}},
                                    {"gotonutrition", kHeaderX + 170, kTitleY + 75, {}}};
  frameScreen(w, "Room_shopmain", "SHOP", true, tabs);
  frameScreen(w, "Room_shop2", "SHOP", true, tabs);

  // The home screen belongs to the start-up; the header, the menu and the stadium join it.
  w.extendScreen("Room2_mainmenu",
                 {{"only1menu", 0, 0, {}},
                  {"stadium", stadiumlayout::kX, stadiumlayout::kY, {}},
                  {"maintenancestadium", stadiumlayout::kMaintenanceX, stadiumlayout::kButtonY, {}},
                  {"upgradestadium", stadiumlayout::kUpgradeX, stadiumlayout::kButtonY, {}}},
                 [](World& world) { createHeader(world); });
}

}  // namespace tovik
