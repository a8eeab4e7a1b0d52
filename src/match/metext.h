#pragma once
// The commentary box `metext`: one line of the half's commentary, typed out character by
// character in one box in the lower part of the live screen, in the colour of the side it tells
// (the club's shirt, the opponent's kit, purple for the kick-off and the fillers). A new box
// replaces the one on screen. It lives for the board's `interval` and goes as soon as the half's
// playback ends. When it opens it plays the sound of its line, while effects are on.
//
// The box reads the board it tells for: the first `scoreboard` that is a CommentaryBoard.
#include <cstddef>
#include <string>
#include <vector>

#include "match/commentary.h"
#include "platform/canvas.h"
#include "platform/component.h"

namespace tovik {

// A board whose half is told in commentary: the board derives from this (and from MatchPlayback,
// whose matchexperience the box follows).
class CommentaryBoard {
 public:
  virtual ~CommentaryBoard() = default;
  CommentaryState commentary;
};

// The first such board, or null.
CommentaryBoard* commentaryBoard(World& w);

// What a new box plays for the board's state: nothing (an empty name) for the kick-off, a filler
// and the build-ups of goals and missed chances.
struct CommentarySound {
  std::string name;
  double gain = 1, pitch = 1;
};
CommentarySound commentarySound(const CommentaryState& s);

class Metext : public Component {
 public:
  static constexpr int kLife = 0;
  static constexpr double kBoxX = 875, kBoxY = 790;  // every box stands here
  static constexpr double kBoxW = 1000, kBoxH = 150;
  static constexpr int kDepth = -1010;  // in front of the live view
  static constexpr int kLineChars = 60, kRange = 15;
  static constexpr double kCharSpeed = 0.7;
  static constexpr Color kNeutral = Color::rgb(83, 0, 124);
  static constexpr const char* kFrameSprite = "spr_commentary_box";
  static constexpr const char* kReactionSprite = "spr_tovik_reaction";

  std::string text;          // the wrapped line
  double char_current = 1;   // characters shown so far
  int linechars = kLineChars, range = kRange;
  Color color1, color2;      // the club's shirt and the opponent's kit, taken at creation
  int choose1 = 0;           // reaction frame while the outcome shows (0 to 2)
  int choose2 = 3;           // reaction frame while the build-up shows (3 to 5)

  void onCreate() override;
  void onStep() override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // Characters of the wrapped line, line breaks counted, and the first n of them.
  std::size_t length() const { return ends_.size() - 1; }
  std::string typed() const;
  // The box's colour for the board's state now.
  Color boxColor(const CommentaryState& s) const;
  // The reaction frame for the board's state now, or -1 for none.
  int reactionFrame(const CommentaryState& s) const;

 private:
  std::vector<std::size_t> ends_{0};  // byte offset after each character (ends_[0] = 0)
  std::vector<std::size_t> lineEnds_;  // byte offset of each line's end (its line break or the text's end)
  double textTop_ = -1;               // the text's top, centring the whole line on the box
  double lineStep_ = 0;               // distance of line tops
};

// Opens a box for the board's state at the box's spot; null (and the box on screen stays) when
// there is no board or the line it would show is not there.
Metext* openCommentaryBox(World& w);

// The live match's commentary box at the box's spot: the fill (its opacity taken from the colour)
// under the frame, then the text over its shadow. The penalty shoot-out draws its box the same way.
void drawCommentaryFrame(Canvas& c, World& w, Color fill);
void drawCommentaryBox(Canvas& c, World& w, Color fill, const TextDraw& text);

}  // namespace tovik
