#pragma once
// The league panel `matchseasons` of the elite room: loads the season from es.dat when it is made
// (each time the room opens or restarts), shows it, works out the opponent of the next season
// match, launches that match and rolls a finished season over. It shows once the league is
// entered; the verdict of a finished season shows even without it.
#include <cstdint>
#include <string>

#include "competitions/elite/elite_file.h"
#include "platform/component.h"

namespace tovik {

class MatchSeasons : public Component {
public:
  static constexpr std::int64_t kMatchReward = 44000000;
  static constexpr double kOpponentMorale = 95, kOpponentFitness = 95;

  // The season, from es.dat.
  std::int64_t won = 0, lost = 0, draw = 0;
  int currentdiv = kEntryDivision;
  std::int64_t seasoncount = 1;
  // What follows from it.
  std::int64_t matches = 0;
  std::int64_t points = 0;
  int promo = 15;               // the division's threshold
  double opponentstrength = 0;  // the division's base strength plus `plus`
  int plus = 0;                 // drawn anew at every opening
  double punten = 0;            // progress towards the threshold, in percent
  std::string slogan;
  std::int64_t matchreward = kMatchReward;
  // The verdicts of a finished season (empty while it runs).
  std::string reached, missed;

  void onCreate() override;
  void onStep() override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void dumpFields(nlohmann::json& out) const override;

  // The operations (a tap runs the last two; tests call them directly).
  void loadSeason();
  void launchSeasonMatch();
  void startNewSeason();

  bool finished() const { return matches >= kSeasonMatches; }
  bool thresholdReached() const { return points >= promo; }
  // The league is entered: the panel shows and its button takes taps.
  bool shown() const;

private:
  int pulse_ = 0;  // frames, for the highlight frame's glow
};

// The room's panel, if it exists.
MatchSeasons* seasonPanel(class World& w);

}  // namespace tovik
