#pragma once
// The board of one half: made by the match controller right after a half's simulation, it turns
// the half report into the half's timeline and statistics, then plays the half back and shows the
// half's board.
//
// The playback runs minute by minute: a clock, the live score, two commentary lines per event
// (build-up, then outcome), fillers in quiet minutes 17 and 57, the possession and condition bars.
// It ends after its last minute, on a tap (skip), or 360 frames after the app came back from the
// background. Then the board shows both names, the score, the half's or the whole match's
// statistics and both sides' event lists. A tap on its button leads on: at half time back to the
// squad for the break, after a level cup match to the penalty shoot-out (a countdown asks for it
// by itself), otherwise out of the match to the competition it was played for.
//
// The first half's board leaves its two lists for the second half's board in the globals
// goaltime1sthalf_array_team1 and goaltime1sthalf_array_team2, each a text read back with
// timelineListFromText (match/half_timeline.h).
#include <cstdint>
#include <string>

#include "match/half_timeline.h"
#include "match/metext.h"
#include "platform/component.h"
#include "shell/effects/match_playback.h"

namespace tovik {

class Globals;
struct MatchSim;

// The player a card global names: its text, or "" when it holds the number 0 (no card).
std::string cardName(const Globals& g, const char* key);

class Scoreboard : public Component, public MatchPlayback, public CommentaryBoard {
 public:
  // Timers.
  static constexpr int kCloseBoard = 1;  // the half-time board goes, 2 frames after its tap
  static constexpr int kMinute = 2;      // tickMatchMinute
  static constexpr int kDeferred = 3;    // playDeferredOpponentEvent
  static constexpr int kOutcome = 4;     // openOutcomeLine
  static constexpr int kEventCard = 5;   // openEventCard
  static constexpr int kEndPlayback = 6; // the app was paused: the half ends
  static constexpr int kCountdown = 7;   // countDownToPenalties
  static constexpr int kShootout = 8;    // startShootout
  static constexpr int kLeave = 9;       // leaveMatch, 1 frame after the closing tap
  // Skip button of the live view.
  static constexpr double kSkipX = 1420, kSkipY = 640, kSkipW = 220, kSkipH = 70;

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
  bool shown = false;  // the board is on screen (the playback is over)
  // The playback.
  int minuut = 0;             // the clock: 0 on the first half's board, 45 on the second's
  std::string comline2;       // side 2's event text of this minute ("" for none)
  int number1 = 0, number2 = 0;  // this minute's event player numbers of side 1 and side 2
  int drawpos = 50;           // the possession bar, percent of side 1
  double drawfit = 0, drawmor = 0;  // the live condition bars
  bool gifted = false;
  bool background = false;    // the app was paused during the playback
  bool ended = false;         // the playback is over
  int time = 15;              // countdown to penalties, steps of 60 frames
  bool tapped = false;        // the countdown has been answered
  bool countingDown = false;  // the countdown to penalties runs or ran
  int mood = 0;               // frame of the live background
  bool closing = false;  // the board was tapped away: it goes 2 frames later
  bool fullmatchstats = false;  // the second half's board shows the whole match's statistics
  std::string line;      // the shoot-out's result line, "" until it is decided
  std::string spriteName = "Spr_player_1";  // the portrait the next event card shows
  std::string team1name, team2name;

  void onCreate() override;
  void onStep() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // The board's creation from the half report: `halves` and the simulation fields of the match
  // controller, and the globals the half simulation wrote. The simulation's penalty counts are
  // counted down to 0 as the penalties are placed.
  void buildHalfTimeline(int controllerHalves, MatchSim& sim);

  // The live score as shown: hidden (false) while a commentary box is open.
  bool scoreShown() const;
  // The playback's operations.
  void tickMatchMinute();
  void playDeferredOpponentEvent();
  void endPlayback(bool skipped, bool byPause);
  void startShootout();

 private:
  void leaveMatch();
  void closeScoreboard();
  void createLiveExtras();
  void drawBoard(Canvas& c);
  void startEntry(int side);
  void startFiller(int side);
  void resolvePlayer(int side);
  void countDownToPenalties();
  void drawLive(Canvas& c);
};

}  // namespace tovik
