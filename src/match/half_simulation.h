#pragma once
// One half of a match decided in one step, when the half starts: the strength difference from
// both sides and every modifier, at most one red card, up to three penalties, the chances and
// goals, morale and fitness after the half. The half report goes to a new board `scoreboard`.
namespace tovik {

class World;
class Component;
struct MatchSim;

// The controller's half simulation. `halves` is the controller's count of halves still to
// simulate (2 before the first, 1 before the second); it drops by one here. Every component but
// the controller, the profile, the opponent and the sound control is suspended while it runs.
// The caller then sets its state back to waiting and, after the second half, books the result
// and removes itself.
void simulateHalf(World& world, Component& controller, int& halves, MatchSim& sim);

}  // namespace tovik
