#include "match/half_simulation.h"

#include <nlohmann/json.hpp>

#include "match/kinds.h"
#include "match/match_sim.h"
#include "platform/world.h"

namespace tovik {

void dumpMatchSim(const MatchSim& s, nlohmann::json& out) {
  out["team1total"] = s.team1total;
  out["team2total"] = s.team2total;
  out["teamdifference"] = s.teamdifference;
  out["team1chances"] = s.team1chances;
  out["team2chances"] = s.team2chances;
  out["team1goals"] = s.team1goals;
  out["team2goals"] = s.team2goals;
  out["team1goalshalf"] = s.team1goalshalf;
  out["team2goalshalf"] = s.team2goalshalf;
  out["penaltyscoreteam1"] = s.penaltyscoreteam1;
  out["penaltyscoreteam2"] = s.penaltyscoreteam2;
  out["penaltymissteam1"] = s.penaltymissteam1;
  out["penaltymissteam2"] = s.penaltymissteam2;
  out["startfitness"] = s.startfitness;
  out["startmorale"] = s.startmorale;
}

// Placeholder until the half simulation is built: the half passes without events.
void simulateHalf(World& world, Component& controller, int& halves, MatchSim& sim) {
  (void)controller;
  (void)sim;
  --halves;
  world.create(kind::scoreboard);
}

}  // namespace tovik
