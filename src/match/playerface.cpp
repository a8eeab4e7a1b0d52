/*
 * Draws the event card over the commentary box: side colour, portrait, event text and a mark for
 * what happened. onCreate copies the side, kind, portrait and colours from the running scoreboard,
 * so later changes there don't alter them; the text is read from the board at each draw. Two
 * timers drive the card, one ending it and one toggling the goal flash. It also goes as soon as no
 * scoreboard is running, and it destroys itself at creation for a kind that has no card.
 */
#include "match/playerface.h"

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "match/event_entry.h"
#include "match/scoreboard.h"
#include "platform/art.h"
#include "platform/globals.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

namespace {

constexpr double kBoxX = Metext::kBoxX, kBoxY = Metext::kBoxY, kBoxW = Metext::kBoxW, kBoxH = Metext::kBoxH;
constexpr double kFillInset = 8;  // under the frame's rounded outline, as the commentary box
constexpr double kTextLeft = Playerface::kFaceX + Playerface::kMedalSize / 2 + 20;
constexpr double kTextRight = Playerface::kMarkX - 105;
constexpr Color kGoalInk = Color::rgb(255, 226, 122);  // the art's light yellow
const std::string kYellowCard = "spr_card_yellow";
const std::string kRedCard = "spr_card_red";

Color globalColor(const Globals& g, const char* key) {
  return Color::fromArgb(static_cast<std::uint32_t>(g.integer(key)));
}

// A text drawn black `offset` right and lower, then in its own colour (d is left as it was).
void shadowed(Canvas& c, TextDraw& d, double offset) {
  // onDraw keeps its caption from frame to frame, so colour and position must be put back;
  // otherwise the text would drift by the offset with each draw.
  const Color ink = d.color;
  d.color = colors::black;
  d.x += offset;
  d.y += offset;
  c.text(d);
  d.color = ink;
  d.x -= offset;
  d.y -= offset;
  c.text(d);
}

}  // namespace

// Kinds let through here are the ones the card can show. A new kind also needs a case in drawMark,
// or it appears without a mark.
bool Playerface::hasCard(int kind) {
  switch (kind) {
    case event_kind::openPlayGoal:
    case event_kind::yellowCard:
    case event_kind::redCard:
    case event_kind::penaltyGoal:
    case event_kind::penaltyMiss:
    case event_kind::secondYellow: return true;
    default: return false;
  }
}

void Playerface::onCreate() {
  depth = live_depth::card;
  const Scoreboard* board = runningScoreboard(world());
  if (!board) {  // the playback is over: the card is never seen
    destroy();
    return;
  }
  const CommentaryState& s = board->commentary;
  // A teamkleur other than 2 counts as side 1, so side is 1 or 2 and the later tests need only ask
  // for 2.
  side = s.teamkleur == 2 ? 2 : 1;
  type = side == 2 ? s.type2 : s.type1;
  portrait = board->spriteName;
  color1 = globalColor(g(), global::color1);
  color2 = globalColor(g(), global::color2);
  if (!hasCard(type)) {
    destroy();
    return;
  }
  // Armed after the kind check, so a card that is dropped starts no timers.
  arm(kLife, kLifeFrames);
  if (type == event_kind::openPlayGoal || type == event_kind::penaltyGoal) arm(kFlicker, kFlickerFrames);
}

void Playerface::onStep() {
  if (!runningScoreboard(world())) destroy();
}

void Playerface::onTimer(int k) {
  if (k == kLife) {
    destroy();
  } else if (k == kFlicker) {
    // The timer is armed again at each run, so the flash goes on and off every kFlickerFrames
    // until the card is destroyed.
    flits = !flits;
    arm(kFlicker, kFlickerFrames);
  }
}

std::string Playerface::eventText() const {
  const Scoreboard* board = runningScoreboard(world());
  if (!board) return {};
  const std::string& line = side == 2 ? board->comline2 : board->commentary.comline;
  // The line's first byte is not shown. The empty case is split off because substr(1) throws on an
  // empty string.
  return line.empty() ? std::string() : line.substr(1);
}

void Playerface::onDraw(Canvas& c) {
  World& w = world();
  const Scoreboard* board = runningScoreboard(w);
  if (!board) return;
  Color fill = side == 2 ? color2 : color1;
  // The colour's alpha becomes the rectangle's own opacity, and the colour is then made opaque, as
  // in drawCommentaryFrame.
  const double fillAlpha = fill.a / 255.0;
  fill.a = 255;
  const double left = kBoxX - kBoxW / 2 + kFillInset, top = kBoxY - kBoxH / 2 + kFillInset;
  const double right = kBoxX + kBoxW / 2 - kFillInset, bottom = kBoxY + kBoxH / 2 - kFillInset;
  c.rect(left, top, right, bottom, fill, fillAlpha, false);
  // Over the fill but under the frame, so the flash brightens the box and leaves its outline,
  // portrait and text as they are.
  if (flits) c.rect(left, top, right, bottom, colors::white, kFlashAlpha, false);
  drawStretched(c, w, Metext::kFrameSprite, kBoxX, kBoxY, kBoxW, kBoxH);

  // The portrait in its medallion, rising over the box's top edge.
  drawPicture(c, w, kMedalSprite, kFaceX, kFaceY, kMedalSize, kMedalSize, colors::white, 1, type - 1);
  // The portrait keeps its own proportions, scaled by one factor; without art, or with a name it
  // does not know, the medallion stays empty.
  if (const SpriteInfo* face = w.svc().art ? w.svc().art->find(portrait) : nullptr)
    drawPicture(c, w, portrait, kFaceX, kFaceY, face->width * kPortraitScale, face->height * kPortraitScale);

  // The event text, fitted between the medallion and the mark.
  const std::string& line = side == 2 ? board->comline2 : board->commentary.comline;
  // Skips the same first byte as eventText. For an empty line it must be 0, since compare throws
  // when the start lies past the end.
  const std::size_t from = line.empty() ? 0 : 1;
  // Compared in place, so a frame with unchanged text builds no string and does not fit it again.
  if (line.compare(from, std::string::npos, caption_.text) != 0) {
    caption_.text.assign(line, from, std::string::npos);
    caption_.font = Font::Title32;
    caption_.x = kTextLeft;
    caption_.y = kBoxY;
    caption_.halign = HAlign::Left;
    caption_.valign = VAlign::Middle;
    // Back to full size before fitting, so that a short text does not inherit the scale of a
    // longer one before it.
    caption_.scale = 1;
    fitText(c, caption_, kTextRight - kTextLeft);
  }
  shadowed(c, caption_, 2);
  drawMark(c);
}

void Playerface::drawMark(Canvas& c) {
  World& w = world();
  switch (type) {
    case event_kind::openPlayGoal: {
      TextDraw d = centredText("GOAL!", Font::Big40, kMarkX, kBoxY);
      d.color = kGoalInk;
      d.scale = 1.3;
      shadowed(c, d, 3);
      return;
    }
    case event_kind::yellowCard: drawPicture(c, w, kYellowCard, kMarkX, kBoxY, 88, 112); return;
    case event_kind::redCard: drawPicture(c, w, kRedCard, kMarkX, kBoxY, 88, 112); return;
    case event_kind::penaltyMiss: drawPicture(c, w, kPenaltyMissSprite, kMarkX, kBoxY, 180, 130); return;
    case event_kind::secondYellow:
      // Three cards 60 wide at steps of 64, which leaves 4 units between them: two yellow, then
      // the red they lead to.
      drawPicture(c, w, kYellowCard, kMarkX - 64, kBoxY, 60, 78);
      drawPicture(c, w, kYellowCard, kMarkX, kBoxY, 60, 78);
      drawPicture(c, w, kRedCard, kMarkX + 64, kBoxY, 60, 78);
      return;
    default: return;  // a penalty goal flashes instead
  }
}

void Playerface::dumpFields(nlohmann::json& out) const {
  out["type"] = type;
  out["flits"] = flits;
  out["side"] = side;
  out["portrait"] = portrait;
}

}  // namespace tovik
