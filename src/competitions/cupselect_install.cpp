// The cup-select screen: the strip of competitions, the overlay, the friendlies; and the home card
// of the current competition.
#include "competitions/kinds.h"
#include "game/install.h"
#include "platform/host.h"
#include "platform/world.h"

namespace tovik {

void installCupSelect(Host& host) { (void)host; }

}  // namespace tovik
