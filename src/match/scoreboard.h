#pragma once
// The board of one half: made by the match controller right after a half's simulation, it turns
// the half report into the half's timeline and statistics, then plays the half back and shows the
// half's board.
//
// Until the playback is built, the board stands in for it: it keeps `matchexperience` true for
// the playback's length and then shows a plain board with the score, both names and the half's
// statistics. A tap on the second half's board leaves the match.
//
// The first half's board leaves its two lists for the second half's board in the globals
// goaltime1sthalf_array_team1 and goaltime1sthalf_array_team2, each a text read back with
// timelineListFromText (match/half_timeline.h).
#include <cstdint>
#include <string>

#include "match/half_timeline.h"
#include "platform/component.h"
#include "shell/effects/match_playback.h"

namespace tovik {

class Globals;
struct MatchSim;

// The player a card global names: its text, or "" when it holds the number 0 (no card).
std::string cardName(const Globals& g, const char* key);

class Scoreboard : public Component, public MatchPlayback {
 public:
  static constexpr int kPlaybackEnd = 0;  // the stand-in playback is over: the board shows
  static constexpr int kCloseBoard = 1;   // the half-time board goes, 2 frames after its tap
  // The first minute of the playback comes 200 frames after the board; the stand-in lasts that
  // and three seconds more.
  static constexpr int kStandInFrames = 200 + 60 * 3;
  static constexpr double kBoardX = 875, kBoardY = 500, kBoardW = 820, kBoardH = 520;

  int halves = 1;                                       // 1 on the first half's board, 0 on the second's
  std::int64_t team1goals = 0, team2goals = 0;          // the match after this half
  std::int64_t team1goalsdraw = 0, team2goalsdraw = 0;  // the same, for display
  std::int64_t team1halfgoals = 0, team2halfgoals = 0;  // goals of this half
  int final = 0;
  int shots1 = 0, shots2 = 0;  // this half's chances, penalties included
  int ontarget1 = 0, ontarget2 = 0;
  // This half's possession as computed (pos1 may pass 100 for a very one-sided half; the board
  // shows it clamped to 0..100).
  int pos1 = 50, pos2 = 50;
  int lastminute = 45;
  std::string noname = kAcademyPlayer;
  TimelineList goaltime_array_team1, goaltime_array_team2;
  int dropped = 0;     // entries that found no minute
  bool shown = false;  // the stand-in board is on screen
  bool closing = false;  // the half-time board was tapped away
  std::string team1name, team2name;

  void onCreate() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // The board's creation from the half report: `halves` and the simulation fields of the match
  // controller, and the globals the half simulation wrote. The simulation's penalty counts are
  // counted down to 0 as the penalties are placed.
  void buildHalfTimeline(int controllerHalves, MatchSim& sim);

 private:
  void leaveMatch();
};

}  // namespace tovik
