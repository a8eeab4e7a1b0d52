#pragma once
// The opponent of the next match: who the club plays, kept for the whole run. Draws nothing.
#include <array>
#include <string>

#include "platform/component.h"

namespace tovik {

class Opponent : public Component {
public:
  std::string managername = "none";  // display name, at most 19 characters
  double lineupavg = 0;              // strength, written by each match's launcher
  double morale = 93;
  double fitness = 93;
  std::array<std::string, 11> p{};   // names of the eleven starters, slot 1 first
  std::array<int, 11> pnumber{};     // their rows of players.csv

  void onCreate() override;
  void dumpFields(nlohmann::json& out) const override;
};

}  // namespace tovik
