#pragma once
// The penalty shoot-out `tiebreak` after a level cup match, made by the second half's board.
//
// It plays itself, without input, over the whole screen: the club kicks first and the sides take
// turns, a kick every 360 frames from 540 frames after the start, each going in with chance 2 in
// 3. 180 frames after each kick a check decides by the early-stop rules or, after five kicks each,
// by the score, with sudden death in pairs while level (match/shootout_rules.h). A commentary box
// tells each kick from the five line tables (match/shootout_lines.h), in the colour of the side
// that kicks. The two rows of kick marks are its own `penaltybar`, removed with it.
//
// At the decision one goal goes to the winner's match total on the board; one frame later the
// result is booked, and 360 frames after the decision the board gets the screen back.
//
// While it runs everything else stands still but the club profile, the opponent, the board and
// the sound controller. Its sounds play only while sound effects are on; with them off the music
// already playing goes on.
//
// Random draws, in this order: at the opening line one line pick; at each kick the result (one
// draw from goal, goal, miss), then the goal or miss line; at each check that leaves it open, the
// next kick's build-up line. A line pick is a whole number from 1 to 13.
#include <string>

#include "match/shootout_lines.h"
#include "platform/component.h"

namespace tovik {

class PenaltyBar;

class Tiebreak : public Component {
 public:
  // Timers. The flash goes first in a frame: so the frame of a kick does not count towards its
  // flash, the frame of the check does, and a flash ends on the normal colour.
  static constexpr int kToggleFlash = 0;
  static constexpr int kShowOpeningLine = 1;
  static constexpr int kTakeClubKick = 2;
  static constexpr int kTakeOpponentKick = 4;
  static constexpr int kCheckShootout = 5;
  static constexpr int kBookShootoutResult = 6;
  static constexpr int kEndShootout = 7;

  static constexpr int kDepth = -1000;  // over the board, the header and the menu
  static constexpr int kFlashStep = 5;
  static constexpr int kFirstFlash = 30;
  static constexpr Color kNeutral = Color::rgb(83, 0, 124);
  static constexpr Color kFlashGrey = Color::rgb(204, 204, 204);

  int score1 = 0, score2 = 0;  // goals of the club and of the opponent
  int totaldraw = 0;           // kicks taken by both sides
  int total = 0;               // the end-check counter: as totaldraw, but set back from 10 to 8 when level
  bool done = false;           // decided
  std::string line;            // the text in the commentary box
  int kleur = 0;               // the box: 0 purple, 1 the club's colour, 2 the opponent's
  bool flash = false;          // a goal is flashing the box
  int flashcolor = 2;          // 1 light grey, 2 the normal colour
  int interval = 360;          // frames between kicks
  Color color1, color2;        // the club's shirt and the opponent's kit, taken at creation
  PenaltyLines openingLines, clubBuildupLines, opponentBuildupLines, goalLines, missLines;

  void onCreate() override;
  void onDestroy() override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // The label under the score: the round of five, or the sudden-death round.
  std::string roundLabel() const;
  PenaltyBar* bar() const;

 protected:
  // The result of the next kick: true when it goes in. A draw from (goal, goal, miss).
  virtual bool drawKick();

 private:
  void startSounds();
  void showOpeningLine();
  void takeKick(bool club);
  void checkShootout();
  void endShootout();
  void toggleFlash();
  std::string pickLine(const PenaltyLines& table);
  Color boxColor() const;
  void drawHeader(Canvas& c);
  void drawCommentary(Canvas& c);
};

}  // namespace tovik
