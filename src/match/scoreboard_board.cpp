// The board once the half's playback is over: its picture, the taps on its button, and the way out
// of the match.
#include <algorithm>
#include <cmath>

#include "game/global_keys.h"
#include "game/screens.h"
#include "match/board_view.h"
#include "match/kinds.h"
#include "match/scoreboard.h"
#include "platform/globals.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/sound/soundcontrol.h"
#include "squad/kinds.h"
#include "squad/playercard.h"
#include "ui/draw.h"

namespace tovik {

using namespace boardlayout;

namespace {

constexpr Color kListInk = Color::rgb(27, 42, 74);
constexpr Color kHeadingInk = Color::rgb(30, 95, 168);
constexpr double kRowStep = 29;  // the ruled rows of the list panels

// Without a sound control nothing happens. The operation is armed on that component and not on the
// board, so it still runs after the board is gone.
void askSoundControl(World& w, int op, int frames) {
  if (SoundControl* sc = soundControl(w)) sc->arm(op, frames);
}

Color kitColour(const Globals& g, const char* key) {
  return Color::fromArgb(static_cast<std::uint32_t>(g.integer(key)));
}

// A text drawn within a width, shrunk when it is wider.
void fittedText(Canvas& c, TextDraw d, double maxW, bool shadow) {
  // Fitted before the choice of style, so shadowed and plain texts shrink by the same rule.
  fitText(c, d, maxW);
  if (shadow) drawShadowText(c, d, 2, 2);
  else c.text(d);
}

void drawColumn(Canvas& c, const std::vector<BoardRow>& rows, double left) {
  const double rowsFit = std::floor((kListH - 20) / kRowStep);
  // Rows keep the ruled step until they no longer fit, then share the height evenly and their text
  // shrinks in proportion. Were kListH 310, ten rows would fit at 29 each, while twenty would get
  // a step of 14.5 and a scale of 0.5.
  const double step = rows.size() > rowsFit ? (kListH - 20) / static_cast<double>(rows.size()) : kRowStep;
  const double scale = std::min(1.0, step / kRowStep);
  double y = kListY + 10 + step / 2;
  for (const BoardRow& r : rows) {
    if (r.heading) {
      TextDraw d = centredText(r.text, Font::Body19, left + kListW / 2, y);
      d.color = kHeadingInk;
      d.scale = scale;
      fittedText(c, d, kListW - 24, false);
    } else if (!r.text.empty()) {
      TextDraw m = centredText(std::to_string(r.minute) + "'", Font::Body19, left + 34, y);
      m.color = kListInk;
      m.scale = scale;
      c.text(m);
      TextDraw d = centredText(r.text, Font::Body19, left + 72, y);
      d.halign = HAlign::Left;
      d.color = kListInk;
      d.scale = scale;
      // The text starts 72 from the panel's left edge and leaves 12 at the right, hence 84.
      fittedText(c, d, kListW - 84, false);
    }
    // An empty row draws nothing but still takes its step, so it works as a gap.
    y += step;
  }
}

}  // namespace

void Scoreboard::onTap(Point) {
  World& w = world();
  Globals& gl = g();
  gl.set(global::final, final);
  if (!ended) {
    endPlayback(true, false);
    return;
  }
  // While the shoot-out is open or the board is about to go, further taps do nothing. Without the
  // closing test, a second tap within the 2 frames would create another transition.
  if (w.exists(kind::tiebreak) || closing) return;
  w.resumeAll();
  w.armAll(kind::playercard, PlayerCard::kUpdateStamina, 1);
  if (PlayerData* club = profile(w)) {
    // The save is armed one frame ahead of the restore, and this order must stay.
    club->arm(PlayerData::kSaveLineup, 1);
    club->arm(PlayerData::kRestoreLineup, 2);
  }
  gl.set(global::talk, 0);
  if (halves != 0) {
    // Half time: back to the squad for the break.
    closing = true;
    arm(kCloseBoard, 2);
    w.create(kind::transition);
    return;
  }
  // A level cup match goes to penalties, unless there is no shoot-out to play.
  if (team1goals == team2goals && gl.integer(global::friendly) == 0 && w.kindExists(kind::tiebreak)) {
    // Three frames leave room for the save and the restore armed above. closing stays false
    // because the board remains in place behind the shoot-out.
    arm(kShootout, 3);
    return;
  }
  closing = true;
  // The match is over, so its opponent and bookings are cleared for the next one. The number 0 is
  // what cardName reads as no card.
  gl.set(global::opponentname, "none");
  for (const char* k : {global::yellowcard1, global::yellowcard2, global::yellowcard3, global::yellowcarda,
                        global::yellowcardb, global::yellowcardc})
    gl.set(k, 0);
  // leaveMatch has to run a frame before closeScoreboard, which destroys this component.
  arm(kLeave, 1);
  arm(kCloseBoard, 2);
  w.create(kind::transition);
  askSoundControl(w, SoundControl::kPlayMenuMusic, 1);
}

void Scoreboard::closeScoreboard() {
  askSoundControl(world(), SoundControl::kStopCrowdSound, 1);
  destroy();
}

void Scoreboard::leaveMatch() {
  World& w = world();
  // The menu is created only when none exists, and the rewards only when the winner global is not
  // 0. An empty or unknown backroom leads to the cup selection instead.
  if (!w.exists(kind::menu)) w.create(kind::menu);
  if (g().integer(global::winner) != 0 && w.kindExists(kind::rewards)) w.create(kind::rewards);
  const std::string back = g().text(global::backroom);
  w.gotoScreen(!back.empty() && w.screenExists(back) ? back : std::string(screen::Room3_cupselect));
}

void Scoreboard::drawBoard(Canvas& c) {
  World& w = world();
  const Globals& gl = g();
  const bool second = halves == 0;
  const bool full = second && fullmatchstats;
  drawPicture(c, w, "spr_board_frame", x, y, kW, kH, colors::white, 1, gl.integer(global::final) == 1 ? 1 : 0);
  // The header's name plates in the kit colours, over the frame's dark glass.
  for (auto [key, cx] : {std::pair{global::color1, kName1X}, std::pair{global::color2, kName2X}}) {
    // The plate uses the kit's red, green and blue, while its alpha only scales the strength: 255
    // gives 0.85 and 128 about 0.43.
    const Color kit = kitColour(gl, key);
    c.rect(cx - kNameW / 2 + 4, kNameY - kNameH / 2 + 4, cx + kNameW / 2 - 4, kNameY + kNameH / 2 - 4,
           Color{kit.r, kit.g, kit.b, 255}, 0.85 * kit.a / 255.0, false);
  }
  fittedText(c, centredText(team1name, Font::Title32, kName1X, kNameY), kNameW - 30, true);
  fittedText(c, centredText(team2name, Font::Title32, kName2X, kNameY), kNameW - 30, true);
  TextDraw title = centredText(second ? "FULL TIME" : "HALF TIME", Font::Body24, x, kTitleY);
  title.color = kListInk;
  fittedText(c, title, 220, false);
  // The score shown comes from the display copies. The prompt and the way out of the match are
  // decided by team1goals and team2goals.
  drawShadowText(c, centredText(std::to_string(team1goalsdraw) + " - " + std::to_string(team2goalsdraw),
                                Font::Big40, x, kScoreY),
                 3, 3);

  // The figures of this half come from the board's own fields. The whole match's totals come from
  // the globals that buildHalfTimeline updated.
  BoardStats stats{shots1, shots2, ontarget1, ontarget2, pos1, pos2};
  if (full)
    stats = BoardStats{static_cast<int>(gl.integer(global::shots1)),    static_cast<int>(gl.integer(global::shots2)),
                       static_cast<int>(gl.integer(global::ontarget1)), static_cast<int>(gl.integer(global::ontarget2)),
                       static_cast<int>(gl.integer(global::possesion1)), static_cast<int>(gl.integer(global::possesion2))};
  const auto rows = statRows(stats);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double ry = kRowY[i];
    fittedText(c, centredText(rows[i].label, Font::Body24, x, ry), 200, true);
    fittedText(c, centredText(rows[i].value1, Font::Body24, kValue1X, ry), 90, true);
    fittedText(c, centredText(rows[i].value2, Font::Body24, kValue2X, ry), 90, true);
  }

  // The prompt on the button.
  const bool level = team1goals == team2goals;
  const bool cup = gl.integer(global::friendly) == 0;
  std::string prompt = "Tap here to\nclose match";
  // These tests follow the branches of onTap, so a change to one needs the same change in the
  // other, or the button promises something else than it does.
  if (!second) prompt = "Tap here to\nmanage team";
  else if (level && cup && w.kindExists(kind::tiebreak)) prompt = "Tap here to\nstart penalties";
  TextDraw p = centredText(prompt, Font::Body24, kButtonX, kButtonY);
  fittedText(c, p, kButtonW - 30, true);
  // Compares with the exact prompt set above, so both texts must be changed together or the
  // countdown number disappears.
  if (prompt == "Tap here to\nstart penalties")
    drawShadowText(c, centredText(std::to_string(time), Font::Title32, kButtonX + kButtonW / 2 + 40, kButtonY), 2, 2);
  // The shoot-out's line needs a text and goals that differ. While the goals are level it stays
  // hidden.
  if (!level && !line.empty()) {
    TextDraw l = centredText(line, Font::Body24, kButtonX, kLineY);
    l.color = Color::rgb(255, 226, 122);
    fittedText(c, l, kW - 2 * (kListW + 60), true);
  }

  // The event lists.
  TimelineList first1, first2;
  // On the first half's board these lists stay empty. On the second half's board they are read
  // back from the globals at each draw.
  if (second) {
    first1 = timelineListFromText(gl.text(global::goaltime1sthalf_array_team1));
    first2 = timelineListFromText(gl.text(global::goaltime1sthalf_array_team2));
  }
  const BoardLists lists = boardLists(second, full, goaltime_array_team1, goaltime_array_team2, first1, first2);
  drawColumn(c, lists.left, kList1X);
  drawColumn(c, lists.right, kList2X);
}

}  // namespace tovik
