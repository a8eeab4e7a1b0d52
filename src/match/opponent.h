#pragma once
// The opponent of the next match: who the club plays, kept for the whole run. Draws nothing.
//
// Its eleven starters are drawn once, when it is created at the start of the game, and stay for the
// whole run. Its display name, kit colour (`color2`) and the match-day conditions (`weather`, `ref`,
// `pitch`) are rolled anew whenever someone sets `opponentname` to "none".
#include <array>
#include <string>
#include <vector>

#include "platform/component.h"

namespace tovik {

class Opponent : public Component {
public:
  static constexpr std::size_t kNameChars = 19;  // the display name shows at most this many characters

  std::string managername = "none";  // display name, at most 19 characters
  double lineupavg = 0;              // strength, written by each match's launcher
  double morale = 93;
  double fitness = 93;
  std::array<std::string, 11> p{};   // names of the eleven starters, slot 1 first
  std::array<int, 11> pnumber{};     // their rows of players.csv

  // The display names a roll draws from (row k is names[k - 1]); read when the opponent is made.
  std::vector<std::string> names;

  void onCreate() override;
  void onStep() override;
  void dumpFields(nlohmann::json& out) const override;

  // The eleven starters and the start values.
  void pickOpponentSquad();
  // A new display name, kit colour and conditions when `opponentname` asks for them; a blank or
  // "noone" name becomes such a request for the next frame.
  void rollOpponent();
};

// The rows of players.csv each starter slot draws from (slot 1, the keeper's, first).
const std::array<std::vector<int>, 11>& starterRows();
// The nine kit colours, fully opaque.
const std::array<Color, 9>& kitColours();
// The texts of the three conditions for a roll of 1 to 8.
const std::array<const char*, 8>& weatherTexts();
const std::array<const char*, 8>& refTexts();
const std::array<const char*, 8>& pitchTexts();

}  // namespace tovik
