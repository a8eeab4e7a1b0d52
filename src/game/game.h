#pragma once
// Puts the whole game into a world: every kind, every screen, the start-up order and the
// long-lived components created at each start.
namespace tovik {

class World;
class Host;

struct GameOptions {
  bool dev = false;  // developer buttons
};

void installGame(Host& host, const GameOptions& opt);

}  // namespace tovik
