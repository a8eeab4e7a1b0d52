#pragma once
// The match controller `runsim`: one match on the match-preparation screen. It shows the PLAY
// button, checks at every release over it that eleven players are lined up, runs the opponent
// search and the reveal, kicks off each half, runs the half-time clock and hosts the half
// simulation. It removes itself at the end of the second half's simulation.
#include "match/match_sim.h"
#include "platform/component.h"
#include "squad/match_halves.h"

namespace tovik {

class World;

// Where the match controls stand on the preparation screen (play-area units).
namespace runsimlayout {
// The PLAY button: under the SCOUT button at the foot of the right column, clear of the bench.
constexpr double kPlayX = 1427, kPlayY = 812, kPlayW = 210, kPlayH = 84;
// The plate behind the title and the half-time clock: above the bench, left of the home button.
constexpr double kPlateX = 1262, kPlateY = 186, kPlateW = 336, kPlateH = 104;
constexpr double kPlateTextW = 290;
// The upkeep warning's plate, left of the PLAY button.
constexpr double kUpkeepX = 1210, kUpkeepY = 812, kUpkeepW = 208, kUpkeepH = 96;
// The search and the reveal, in the middle of the screen.
constexpr double kMiddleX = 875, kMiddleY = 500;
constexpr double kSearchTitleY = 430;
constexpr double kBarW = 640, kBarH = 44, kBarY = 540;
constexpr double kReadyY = 380, kNameY = 490;
constexpr double kNameScale = 2, kNameMaxW = 1200;  // the name in the largest letters, as wide as fits
// The final's label at the top right of the visible area.
constexpr double kFinalX = 1410, kFinalY = 205, kFinalW = 240, kFinalH = 120;
// Nearer than every ordinary component, the menu and its buttons included (-999, -1000), so the
// search's cover hides them; the reveal's burst is drawn nearer still.
constexpr int kDepth = -1001;
constexpr int kBurstDepth = kDepth - 1;
}  // namespace runsimlayout

class Runsim : public Component, public MatchHalves {
 public:
  // Timed operations.
  static constexpr int kUntint = 0;
  static constexpr int kRevealOpponent = 1;
  static constexpr int kKickOff = 2;
  // Timer 3 is the navigation follow-up: nothing to do here.
  static constexpr int kSimulateHalf = 4;
  static constexpr int kTickHalfTimeClock = 5;

  static constexpr int kTintFrames = 30;
  static constexpr int kRevealToKickOff = 180;
  static constexpr int kKickOffToHalf = 5;
  static constexpr int kClockToHalf = 2;
  static constexpr int kClockStep = 60;   // one count of the half-time clock
  static constexpr int kClockStart = 60;  // the clock's value at each kick-off
  static constexpr double kBarFull = 100;

  MatchSim sim;
  int staat = 0;                    // 0 waiting for PLAY, 1 searching, 2 opponent revealed
  int time = 0;                     // the half-time clock
  bool matchexperience = false;     // mirrors the board's flag: a half is being played back
  double team2rating = 0;           // the opponent's star rating
  bool stadionneedsupkeep = false;  // the stadium boost is below its level's full value
  Color color2;                     // the opponent's kit colour
  int keuze = 0;                    // the search's length in frames
  double teller = 0;                // the search bar, 100 down to 0
  double barstep = 0;               // what the bar loses a frame
  int pulsecounter = 0;             // frames drawn since the search began

  void onCreate() override;
  void onStep() override;
  void onTimer(int k) override;
  void onRelease(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // A release over the PLAY button.
  void releasePlay();
  // The timed operations (run when their timer fires).
  void revealOpponent();
  void kickOff();
  void runHalf();
  void tickHalfTimeClock();

 private:
  void startSearch();
  void drawBeforeFirstHalf(Canvas& c);
  void drawSearch(Canvas& c);
  void drawReveal(Canvas& c);
  void drawHalfTime(Canvas& c, bool boardOnScreen);
};

// Whether a stadium of a level (0 to 3) with this boost (percent) needs upkeep: its boost is below
// the level's full value.
bool stadiumNeedsUpkeep(int level, double boost);
// Whether slots 1 to 11 all hold a player as the screen shows them: the cards standing on the
// places (a drop counts at once, before its save), the profile's slots where no card stands.
bool elevenLinedUp(World& w);

}  // namespace tovik
