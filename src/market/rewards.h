#pragma once
// The rewards popup `rewards`: made by the match board when a won match is left, over the screen
// the manager goes back to. It shows the win bonus and, when the win completed a cup, the cup's
// trophy and prize and any reward player that came with it; a tap closes it with the money flight
// or, with a reward player, leads on to the claim screen. It lives across the screen changes that
// follow (a won final passes on from the cup's room to the cup-select screen) until it is closed,
// and holds the global `popup` at 1 all that time.
#include <cstdint>
#include <string>

#include "platform/component.h"

namespace tovik {

class Rewards : public Component {
public:
  static constexpr int kWinSound = 0;
  static constexpr int kShow = 1;
  static constexpr int kClose = 2;
  static constexpr int kWinSoundAt = 20;  // frames after creation
  static constexpr int kShowAt = 21;
  static constexpr int kCloseDelay = 5;   // frames after the last tap

  // The reward player, when `playerreward` named one.
  std::int64_t playernumber = 0;
  std::string name;
  std::string type;
  std::int64_t main = 0;
  std::string face;
  // The match's own competition, taken when the match is left, and the stage the club is at.
  std::string cupname;
  int cuplevel = 0;
  int matches = 0;
  std::string mrw, bpr;
  std::int64_t cupstage = 0;
  std::int64_t matchreward = 0;
  bool completed = false;  // the win completed a cup
  std::string background = "spr_rewards";
  bool draw = false;       // the content is shown (and taps are taken)
  int shownFor = 0;        // frames since the content came

  void onCreate() override;
  void onDestroy() override;
  void onStep() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  void close();

private:
  void drawStageWin(Canvas& c);
  void drawCupWin(Canvas& c);
  void drawConfetti(Canvas& c);
};

}  // namespace tovik
