#pragma once
// The coach boost `matchboost`, one on each half's live screen: it charges while the half is
// played back (the board adds 2 to its `timer` every match minute) and can be used once, from a
// charge of 42. It lifts the team's fitness and morale, the more the later in the match, and the
// morale by 15 more while the live score shows the club behind. It draws the two live condition
// bars beside it and goes when the half's playback ends.
#include "platform/component.h"

namespace tovik {

class Scoreboard;

class Matchboost : public Component {
 public:
  static constexpr int kStartCharge = 11;
  static constexpr int kReady = 42;          // usable from this charge
  static constexpr int kSecondTier = 61;     // the charge of the second tier of gains
  static constexpr int kPerMinute = 2;       // what each match minute adds

  int timer = kStartCharge;  // the charge
  bool clickable = false;
  bool clicked = false;
  double boostfitness = 0, boostmorale = 0;

  void onCreate() override;
  void onStep() override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // The gains of a boost used at this charge and match minute, the club trailing or not.
  struct Gains {
    double fitness, morale;
  };
  static Gains gainsAt(int charge, int minute, bool trailing);

 private:
  void drawConditionBars(Canvas& c, const Scoreboard& board);
};

}  // namespace tovik
