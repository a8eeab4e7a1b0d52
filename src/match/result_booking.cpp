#include "match/result_booking.h"

#include "match/match_sim.h"
#include "match/scoreboard.h"
#include "platform/world.h"

namespace tovik {

// Nothing is booked yet: the stage results, the funds and the career counts come with the booking.
void bookMatchResult(World& world, const MatchSim& sim) {
  (void)world;
  (void)sim;
}

void bookShootoutResult(World& world, int score1, int score2) {
  if (auto* board = world.first<Scoreboard>())
    board->line = score1 > score2 ? "YOU WON ON PENALTIES!" : "YOU LOST ON PENALTIES!";
}

}  // namespace tovik
