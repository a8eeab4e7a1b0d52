// The cup rooms: parameters, entry, information panel, board bonus, stage tiles, back button.
#include "competitions/kinds.h"
#include "game/install.h"
#include "game/screens.h"
#include "platform/host.h"
#include "platform/world.h"

namespace tovik {

void installCupRooms(Host& host) {
  World& w = host.world();
  for (int level = 1; level <= 11; ++level) w.registerScreen({screen::cupRoom(level), {}, {}});
}

}  // namespace tovik
