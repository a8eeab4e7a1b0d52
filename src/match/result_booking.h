#pragma once
// The booking of a match's result: what the match brings the club and its competition.
namespace tovik {

class World;
struct MatchSim;

// Run by the match controller at the end of the second half's simulation.
void bookMatchResult(World& world, const MatchSim& sim);

// Run by the penalty shoot-out one frame after it is decided, with the shoot-out's score (the
// club's, the opponent's): books the shoot-out and writes the board's result line.
void bookShootoutResult(World& world, int score1, int score2);

}  // namespace tovik
