#pragma once
// The entry button `tournamentmanager` of a cup room: enters the room's competition. It stands
// without a picture, taking no taps, while the competition is the entered one or already won;
// from a won competition's room it passes on to the cup-select screen.
#include "platform/component.h"

namespace tovik {

class TournamentManager : public Component {
public:
  static constexpr int kRestartCupRoom = 0;
  static constexpr int kLeaveFinishedCup = 1;

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void onTimer(int k) override;
  void dumpFields(nlohmann::json& out) const override;

  // The room's competition is the entered one or a won one: no picture, no taps.
  bool closed() const { return closed_; }
  // Enters the competition: profile fields in memory and in the save file, fresh stage results.
  void enterCup();

private:
  bool closed_ = false;
};

}  // namespace tovik
