#pragma once
// Each area of the game puts its kinds, screens and start-up steps into the world.
namespace tovik {

class World;
class Host;

// Club profile, start-up screens, display scaling, home screen (profile/, shell/startup*).
void installProfile(Host& host);
// Sound control, notification, screen effects, first run and help room (shell/).
void installShell(Host& host);
// Navigation buttons and menu, manager header and name entry, stadium, shop screens (shell/).
void installNavigation(Host& host);
// The squad screen: places, formations, cards, team strength, drag and drop, selling (squad/).
void installSquad(Host& host);

}  // namespace tovik
