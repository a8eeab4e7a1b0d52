#pragma once
// The booking of a match's result, run by the match controller at the end of the second half's
// simulation: what the match brings the club and its competition.
namespace tovik {

class World;
struct MatchSim;

void bookMatchResult(World& world, const MatchSim& sim);

}  // namespace tovik
