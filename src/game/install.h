#pragma once
// Each area of the game puts its kinds, screens and start-up steps into the world.
#include "profile/profile_notices.h"

namespace tovik {

class World;
class Host;

// Club profile and its developer buttons (profile/); the profile tells the player things through
// `notify`.
void installProfile(Host& host, ProfileNotify notify);
// Sound control, notification, screen effects, first run and help room (shell/).
void installShell(Host& host);
// Navigation buttons and menu, manager header and name entry, stadium, shop screens (shell/).
void installNavigation(Host& host);
// The squad screen: places, formations, cards, team strength, drag and drop, selling (squad/).
void installSquad(Host& host);
// The opponent and the scouting report (match/).
void installMatch(Host& host);
// The cup rooms with their parameters, entry, board bonus and stage tiles (competitions/).
void installCupRooms(Host& host);
// The cup-select strip, its overlay, the friendlies and the home card of the current competition
// (competitions/).
void installCupSelect(Host& host);
// The transfer market, its refresh and the special offer (market/).
void installMarket(Host& host);
// The claim screen and the rewards popup after a won match (market/).
void installClaims(Host& host);
// The home panel with its first tasks, the notice panel, the squad screen's help and the feature
// vote (shell/).
void installHome(Host& host);
// The reward controller with its network watchdog, free money and the undo of the last cup defeat
// (rewards/).
void installRewards(Host& host);

}  // namespace tovik
