#include "shell/navigation/tournamentbutton.h"

namespace tovik {

// The board-bonus flag belongs to the cup rooms; the way to the cups leaves it alone.
void TournamentButton::onTap(Point) { tapSteps(false); }

}  // namespace tovik
