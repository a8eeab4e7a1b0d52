/*
 * Types one line of match commentary into a box on the live screen and plays the sound that goes
 * with it. openCommentaryBox creates the component; onCreate wraps the line, records where its
 * characters and lines end, and removes older boxes. onStep advances the count of characters
 * shown, and onDraw turns that count into byte offsets through those records. The text is fixed at
 * creation, but colour and reaction picture follow the board's current state, so the board is
 * looked up again for each step and draw.
 */
#include "match/metext.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "match/kinds.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "platform/utf8.h"
#include "platform/world.h"
#include "shell/effects/match_playback.h"
#include "shell/sound/sound.h"
#include "ui/draw.h"

namespace tovik {

namespace {

constexpr double kTextLeft = Metext::kBoxX - Metext::kBoxW / 2 + 36;
// Tovik peeks over the box's right part, clear of the condition bars on the left and of the skip
// button on the right; the box hides his lowest 40 units.
constexpr double kReactionX = Metext::kBoxX + Metext::kBoxW / 2 - 220;
constexpr double kReactionSize = 260;
constexpr double kFillInset = 8;

Component* boardComponent(World& w) {
  for (Component* c : w.all(kind::scoreboard))
    if (dynamic_cast<CommentaryBoard*>(c)) return c;
  return nullptr;
}

// The board while its playback runs, or null.
CommentaryBoard* runningBoard(World& w) {
  Component* c = boardComponent(w);
  // CommentaryBoard does not derive from Component, so moving between the bases of one board
  // object takes dynamic_cast. A null component gives a null playback, which the test below
  // covers.
  auto* playback = dynamic_cast<MatchPlayback*>(c);
  if (!playback || !playback->matchexperience) return nullptr;
  return dynamic_cast<CommentaryBoard*>(c);
}

// The global holds the colour's 32 ARGB bits as a number; the cast to uint32_t keeps an opaque
// colour, which lies above the signed 32-bit range, intact.
Color globalColor(const Globals& g, const char* key) {
  return Color::fromArgb(static_cast<std::uint32_t>(g.integer(key)));
}

}  // namespace

CommentaryBoard* commentaryBoard(World& w) { return dynamic_cast<CommentaryBoard*>(boardComponent(w)); }

// text_current and type choose the sound together; a pair not listed gives an empty name and so
// silence. Type 5 at text_current 2 with teamkleur 2 gives Soundgoal at gain and pitch 0.7, with
// teamkleur 1 the same sound at 1.
CommentarySound commentarySound(const CommentaryState& s) {
  const bool side2 = s.teamkleur == 2;
  auto side = [side2](const char* name, double gain2) {
    return CommentarySound{name, side2 ? gain2 : 1.0, side2 ? gain2 : 1.0};
  };
  if (s.text_current == 3) {
    switch (s.type) {
      case 2: case 3: case 5: case 6: case 7: return {sound::Soundwhistle1, 1, 1};
      default: return {};
    }
  }
  if (s.text_current == 2) {
    switch (s.type) {
      case 1: return side(sound::Soundgoal, 0.8);
      case 5: return side(sound::Soundgoal, 0.7);
      case 4: case 6: return side(sound::SoundOOH, 0.8);
      case 2: case 3: case 7: return {sound::SoundBOO, 1, 1};
      default: return {};
    }
  }
  return {};
}

void Metext::onCreate() {
  World& w = world();
  depth = kDepth;
  const Globals& gl = g();
  color1 = globalColor(gl, global::color1);
  color2 = globalColor(gl, global::color2);
  Random& rnd = *svc().random;
  choose1 = static_cast<int>(rnd.irandomRange(0, 2));
  choose2 = static_cast<int>(rnd.irandomRange(3, 5));
  CommentaryBoard* board = commentaryBoard(w);
  std::optional<std::string> line = board ? boxText(board->commentary) : std::nullopt;
  if (!line) {  // nothing to tell: the box on screen stays
    destroy();
    return;
  }
  // Older boxes go only once the new line is known to exist; clearing them earlier would empty the
  // screen when there is nothing to tell.
  for (Component* other : w.all(kind::metext))
    if (other != this) other->destroy();
  const CommentaryState& s = board->commentary;
  arm(kLife, s.interval);
  text = string_wrap_char_based_soft(*line, linechars, range);
  // ends_ already holds 0, so ends_[n] is the byte length of the first n characters. A single
  // two-byte character gives {0, 2} and a length() of 1.
  for (std::size_t i = 0; i < text.size(); i += utf8At(text, i).len) ends_.push_back(i + utf8At(text, i).len);
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) lineEnds_.push_back(at);
  // The text's end closes the last line, so lineEnds_ has at least one entry and onDraw can divide
  // by its size.
  lineEnds_.push_back(text.size());
  const CommentarySound sound = commentarySound(s);
  if (!sound.name.empty()) playEffect(w, sound.name, false, sound.gain, sound.pitch);
}

void Metext::onStep() {
  if (!runningBoard(world())) {
    destroy();
    return;
  }
  // The count can pass the length by a fraction: at length 10 it stops at about 10.1. That is why
  // its readers round down and clamp.
  if (char_current < static_cast<double>(length())) char_current += kCharSpeed;
}

void Metext::onTimer(int k) {
  if (k == kLife) destroy();
}

std::string Metext::typed() const {
  // char_current starts at 1 even for an empty text, where ends_ has a single entry; the clamp
  // then keeps the index at 0.
  const std::size_t n = std::min(length(), static_cast<std::size_t>(std::floor(char_current)));
  return text.substr(0, ends_[n]);
}

Color Metext::boxColor(const CommentaryState& s) const {
  // Fillers are tested first, so they stay neutral whatever teamkleur says.
  if (s.specialtype == kFillerKind) return kNeutral;
  if (s.teamkleur == 1) return color1;
  if (s.teamkleur == 2) return color2;
  return kNeutral;
}

int Metext::reactionFrame(const CommentaryState& s) const {
  // scene1 wins when both scenes are set.
  if (s.scene1) return choose2;
  if (s.scene2) return choose1;
  return -1;
}

void Metext::onDraw(Canvas& c) {
  World& w = world();
  CommentaryBoard* board = runningBoard(w);
  if (!board) return;
  const CommentaryState& s = board->commentary;
  // Drawn before the frame, which then covers its lower edge: the picture spans y 495 to 755 and
  // the box starts at 715.
  if (const int f = reactionFrame(s); f >= 0)
    drawPicture(c, w, kReactionSprite, kReactionX, kBoxY - kBoxH / 2 - kReactionSize / 2 + 40, kReactionSize,
                kReactionSize, colors::white, 1, f);
  drawCommentaryFrame(c, w, boxColor(s));
  // Measuring needs a canvas, so it waits for the first draw, and a negative top means not
  // measured yet. A height of 90 over 3 lines gives a top of 745 and a step of 30.
  if (textTop_ < 0) {
    const double h = c.textSize(text, Font::Commentary24, -1, -1).h;
    textTop_ = kBoxY - h / 2;
    lineStep_ = h / static_cast<double>(lineEnds_.size());
  }
  // Line by line: a line typed out is drawn whole, the same text every frame, so only the line
  // being typed is a new text.
  const std::size_t shown = ends_[std::min(length(), static_cast<std::size_t>(std::floor(char_current)))];
  TextDraw d;
  d.font = Font::Commentary24;
  d.x = kTextLeft;
  d.halign = HAlign::Left;
  d.valign = VAlign::Top;
  std::size_t start = 0;
  // With the lines AB and CD, lineEnds_ is {2, 5}: at 4 characters shown, AB is drawn whole and
  // then C. At 3 only the break has been added, so start equals shown and the loop ends.
  for (std::size_t i = 0; i < lineEnds_.size() && start < shown; ++i) {
    const std::size_t end = std::min(lineEnds_[i], shown);
    d.text.assign(text, start, end - start);
    d.y = textTop_ + lineStep_ * static_cast<double>(i);
    drawShadowText(c, d, 2, 2);
    start = lineEnds_[i] + 1;  // past the line break
  }
}

void Metext::dumpFields(nlohmann::json& out) const {
  out["text"] = text;
  out["char_current"] = char_current;
  out["linechars"] = linechars;
  out["range"] = range;
  out["color1"] = color1.argb();
  out["color2"] = color2.argb();
  out["choose1"] = choose1;
  out["choose2"] = choose2;
}

void drawCommentaryFrame(Canvas& c, World& w, Color fill) {
  constexpr double x = Metext::kBoxX, y = Metext::kBoxY, hw = Metext::kBoxW / 2, hh = Metext::kBoxH / 2;
  // The opacity is handed to the rectangle as a separate factor and the colour itself made opaque,
  // so it is passed just once. An alpha of 51 becomes 0.2.
  const double fillAlpha = fill.a / 255.0;
  fill.a = 255;
  // Inset under the frame's rounded outline, so that no colour shows past its corners.
  c.rect(x - hw + kFillInset, y - hh + kFillInset, x + hw - kFillInset, y + hh - kFillInset, fill, fillAlpha, false);
  drawStretched(c, w, Metext::kFrameSprite, x, y, Metext::kBoxW, Metext::kBoxH);
}

void drawCommentaryBox(Canvas& c, World& w, Color fill, const TextDraw& text) {
  drawCommentaryFrame(c, w, fill);
  drawShadowText(c, text, 2, 2);
}

Metext* openCommentaryBox(World& w) {
  CommentaryBoard* board = commentaryBoard(w);
  // The same test as in onCreate, made before creating, so that the caller gets null instead of a
  // box that destroys itself.
  if (!board || !boxText(board->commentary)) return nullptr;
  return w.create<Metext>(kind::metext, Metext::kBoxX, Metext::kBoxY);
}

}  // namespace tovik
