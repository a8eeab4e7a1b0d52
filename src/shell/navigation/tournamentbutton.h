#pragma once
// The menu button `tournamentbutton`: the way to the cups, which leaves the board-bonus flag alone.
#include "game/screens.h"
#include "shell/navigation/buttonparent.h"

namespace tovik {

class TournamentButton : public ButtonParent {
public:
  TournamentButton() {
    roomname = screen::Room3_cupselect;
    sprite = "spr_nav_cups";
  }
  void onTap(Point) override;
};

}  // namespace tovik
