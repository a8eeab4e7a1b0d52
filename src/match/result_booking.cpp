#include "match/result_booking.h"

#include "match/match_sim.h"
#include "platform/world.h"

namespace tovik {

// Nothing is booked yet: the stage results, the funds and the career counts come with the booking.
void bookMatchResult(World& world, const MatchSim& sim) {
  (void)world;
  (void)sim;
}

}  // namespace tovik
