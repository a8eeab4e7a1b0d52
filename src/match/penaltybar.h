#pragma once
// The two rows of kick marks of the penalty shoot-out `penaltybar`, made and owned by the
// shoot-out `tiebreak`. The club's row runs from the left towards the middle (kick 1 outermost),
// the opponent's is its mirror image from the right. Once sudden death has begun, the pair of the
// current sudden-death kicks stands below the rows. Takes no input.
#include "platform/component.h"

namespace tovik {

class PenaltyBar : public Component {
 public:
  // A mark: 0 not taken yet, 1 scored, 2 missed; a sudden-death slot also 3, empty.
  static constexpr int kOpen = 0, kScored = 1, kMissed = 2, kEmptySlot = 3;
  static constexpr int kKicks = 5;  // kicks of each side before sudden death
  static constexpr int kDepth = -1000;

  // Where the rows stand: the row's centre line, the club's first mark and the step towards the
  // middle (the opponent's marks mirrored about x 875), the sudden-death pair below them.
  static constexpr double kMiddleX = 875, kRowY = 545;
  static constexpr double kFirstX = 310, kStep = 100;
  static constexpr double kSuddenDeathY = 650, kSuddenDeathDx = 70;
  static constexpr double kMark = 84;  // the marks' and slots' size

  int pen1 = 0, pen2 = 0, pen3 = 0, pen4 = 0, pen5 = 0;       // the club's kicks 1 to 5
  int pen1a = 0, pen2a = 0, pen3a = 0, pen4a = 0, pen5a = 0;  // the opponent's kicks 1 to 5
  int pen6 = 0, pen6a = 0;  // the sudden-death pair: 0 before sudden death, then 3, 1 or 2

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // The mark of the club's (or the opponent's) kick k, 1 to 5.
  int& mark(bool club, int k);
  int mark(bool club, int k) const;
  // Where the mark of kick k (1 to 5) of a side stands.
  static double markX(bool club, int k);
};

}  // namespace tovik
