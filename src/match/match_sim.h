#pragma once
// The match controller's simulation fields: what one half's simulation reads and leaves for the
// board and the next half. Goals and the half-time score count the whole match; chances and the
// penalty counters are per half.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace tovik {

struct MatchSim {
  static constexpr int kStartingChances = 2;

  double team1total = 0, team2total = 0;  // each side's strength after the modifiers
  double teamdifference = 0;
  int team1chances = kStartingChances, team2chances = kStartingChances;
  double team1fitness = 0, team2fitness = 0, team1morale = 0, team2morale = 0;
  int team1tactic1st = 0, team1formation1st = 0;  // the club's tactic and formation in the first half
  std::int64_t team1goals = 0, team2goals = 0;          // the match so far, penalties included
  std::int64_t team1goalshalf = 0, team2goalshalf = 0;  // the score at half time
  int penaltyscoreteam1 = 0, penaltyscoreteam2 = 0;     // penalties scored this half
  int penaltymissteam1 = 0, penaltymissteam2 = 0;       // penalties missed this half
  double startfitness = 0, startmorale = 0;             // the club's, as read at the start of the half
};

void dumpMatchSim(const MatchSim& sim, nlohmann::json& out);

}  // namespace tovik
