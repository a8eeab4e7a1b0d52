#pragma once
// The team-talk panel `teamtalk`, opened by the coach. While it is open every other component but
// the club profile and the sound controller stands still, the half-time clock with them.
//
// On the match-preparation screen it asks for the emphasis of the talk; a tap on the panel starts
// the talk (which picture is tapped makes no difference), the team is talked to for 120 frames,
// and the morale rises by a random amount: below 40 to one of 93, 55 and 40; from 40 by one of 10,
// 25 and 50 with no cap (the next half counts anything from 100 as 100); from 100 it stays 100.
// Its close button `exittalk` cancels before the talk starts, leaving the talk to give.
//
// On any other screen it is an information panel that a tap closes.
#include <string>

#include "platform/component.h"

namespace tovik {

class Teamtalk : public Component {
 public:
  static constexpr int kFinishTeamTalk = 0;
  static constexpr int kSpinTalk = 1;
  static constexpr int kTalkFrames = 120;
  static constexpr double kSpinStep = 20;  // degrees a frame

  bool draw = true;  // asking for the emphasis; false while the team is talked to
  std::string line1, line2, line3;
  double morale = 0, plusmorale = 0;  // the morale before the talk and what it adds
  bool onMatchPrep = false;           // the real talk; elsewhere the information panel
  double spin = 0;                    // the turn of the panel's picture while talking

  void onCreate() override;
  void onTimer(int k) override;
  void onTap(Point p) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  void startTalk();
  void finishTeamTalk();
  // Closes the panel without a talk: every component runs again.
  void close();

 private:
  void drawEmphases(Canvas& c, double pictureY, bool captions);
};

// The new morale after a talk from `m`: `pick` is the drawn index (0..2) of the gains.
double talkedMorale(double m, int pick);

}  // namespace tovik
