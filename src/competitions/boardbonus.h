#pragma once
// The board-bonus popup `boardbonus` of cups 2 to 6: greets a freshly entered cup with a letter
// from the board and, depending on the room and the club, some money.
#include <cstdint>

#include "platform/component.h"

namespace tovik {

class BoardBonus : public Component {
public:
  static constexpr int kShowBoardBonus = 0;
  static constexpr int kGrantBoardBonus = 1;
  static constexpr int kShowFrames = 15;
  static constexpr int kGrantFrames = 10;

  // Frames of the letter picture `spr_board_letter`.
  enum Letter { ownLetter = 0, message1, message3, message4Money, message4, message5, message6 };

  std::int64_t amount = 0;
  bool tappable = false;

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void onTimer(int k) override;
  void dumpFields(nlohmann::json& out) const override;

private:
  void showBoardBonus();
  void grantBoardBonus();
};

}  // namespace tovik
