#pragma once
// What the player cards need of the match engine `runsim`: the halves still to be simulated (2
// before the first half). The engine derives from this, so the cards can read it without knowing
// its kind.
namespace tovik {

struct MatchHalves {
  virtual ~MatchHalves() = default;
  int halves = 2;
};

}  // namespace tovik
