#pragma once
// The match setup: what every launcher (cup stage tile, friendly button, elite season panel) writes
// right before it opens the match-preparation screen, and what the match reads from kick-off to
// the end of the booking.
#include <cstdint>
#include <optional>
#include <string>

namespace tovik {

class World;

struct MatchSetup {
  double opponentStrength = 0;   // the opponent's `lineupavg`
  double opponentMorale = 90;    // the opponent's `morale`
  double opponentFitness = 90;   // the opponent's `fitness`
  std::int64_t matchreward = 0;  // win bonus
  std::int64_t bigprize = 0;     // paid on top of it for a won final
  int final = 0;                 // 1 while a cup final is played
  int friendly = 0;              // match type: 0 cup, 1 friendly, 2 elite league
  std::optional<std::int64_t> cupstage;  // only the cup stage tile sets it
  std::optional<std::string> backroom;   // friendlies and the season panel set it themselves
};

// Writes the setup: the opponent's three values (when the opponent exists), the globals, and clears
// the red-card values so no sending-off of an earlier match carries over.
void fillMatchSetup(World& world, const MatchSetup& setup);
// Only the red-card values (a tap on a stage tile that is not current clears them too).
void clearRedCards(World& world);

}  // namespace tovik
