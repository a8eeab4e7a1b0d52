/*
 * Runs a penalty shoot-out as timers that arm one another, and draws it over the whole screen.
 * Creation stops the rest of the game and arms the opening line, which arms the first club kick
 * and the first check; after that the two kicks arm each other in turn and the check re-arms
 * itself half an interval behind them. Kicks change the scores and counters, the check reads them
 * and switches the side shown, and drawing changes none of it. A decision cancels the chain, then
 * books the result and ends the component.
 */
#include "match/tiebreak.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "match/kinds.h"
#include "match/metext.h"
#include "match/opponent.h"
#include "match/penaltybar.h"
#include "match/result_booking.h"
#include "match/scoreboard.h"
#include "match/shootout_rules.h"
#include "platform/audio.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "platform/world.h"
#include "profile/kinds.h"
#include "profile/player_data.h"
#include "shell/sound/sound.h"
#include "ui/draw.h"

namespace tovik {

namespace {

constexpr char kOpeningLine[] = "To penalties it is!";
constexpr char kWinLine[] = "And that's that: You Win!";
constexpr char kLossLine[] = "And that's that: You Lose!";
constexpr int kLastRegularKick = 10;  // kicks of both sides before sudden death
constexpr int kLevelTotal = 8;        // where a level end check sets `total` back to

// The live view's places: the header's top left, the clock, the score plate and the box.
constexpr double kHeaderX = 208, kHeaderY = 125;
constexpr double kMiddleX = 875;
constexpr double kScoreY = 350, kScoreW = 480, kScoreH = 200, kScoreDx = 120;
constexpr double kNameInset = 22, kNameW = 470;
constexpr double kRoundW = 180, kRoundH = 70;
constexpr double kTextInset = 30;  // the box's text from its left edge

Color globalColor(const Globals& g, const char* key) {
  return Color::fromArgb(static_cast<std::uint32_t>(g.integer(key)));
}

// A colour with its own opacity as a fill's alpha, the colour itself opaque.
void fillBox(Canvas& c, double x1, double y1, double x2, double y2, Color fill) {
  // Taken before the colour's own alpha is set to 255, or the box would be drawn solid: an alpha
  // of 51 gives 0.2.
  const double alpha = fill.a / 255.0;
  fill.a = 255;
  c.rect(x1, y1, x2, y2, fill, alpha, false);
}

// A text over its black shadow 2 right and 2 lower, shrunk to maxW when it is wider.
void shadowed(Canvas& c, TextDraw d, double maxW) {
  fitText(c, d, maxW);
  drawShadowText(c, std::move(d), 2, 2);
}

}  // namespace

void Tiebreak::onCreate() {
  World& w = world();
  depth = kDepth;
  x = kMiddleX;
  y = 500;
  flash = false;
  flashcolor = 2;
  arm(kToggleFlash, kFirstFlash);
  startSounds();
  color1 = globalColor(g(), global::color1);
  color2 = globalColor(g(), global::color2);
  score1 = score2 = totaldraw = total = 0;
  done = false;
  kleur = 0;
  line = kOpeningLine;
  interval = 360;
  // Half an interval, 180 frames, puts the first club kick at 180 + 360 = 540 and the first check
  // at 180 + 540 = 720, so checks fall midway between kicks.
  arm(kShowOpeningLine, interval / 2);
  // The match controller is gone by now; the board keeps taking taps (it ignores them meanwhile).
  w.suspendAllExcept(this);
  // Must follow the blanket suspension, which would otherwise stop these kinds again.
  w.resumeKinds({kind::playerdata, kind::opponent, kind::scoreboard, kind::soundcontrol});
  const DataFiles* data = svc().data;
  openingLines = loadPenaltyTable(data, PenaltyTable::Opening);
  clubBuildupLines = loadPenaltyTable(data, PenaltyTable::ClubBuildup);
  opponentBuildupLines = loadPenaltyTable(data, PenaltyTable::OpponentBuildup);
  goalLines = loadPenaltyTable(data, PenaltyTable::Goal);
  missLines = loadPenaltyTable(data, PenaltyTable::Miss);
  if (w.kindExists(kind::penaltybar)) w.create(kind::penaltybar);
}

void Tiebreak::onDestroy() { world().removeAll(kind::penaltybar); }

void Tiebreak::startSounds() {
  Audio* audio = svc().audio;
  // A soundtrack that is already playing is left alone; without this test stopAll would cut it and
  // it would begin again.
  if (!audio || !sfxOn(world()) || audio->isPlaying(sound::SoundtrackPenalties)) return;
  audio->stopAll();
  audio->play(sound::Soundcrowdmur, true, 0.7);
  audio->play(sound::SoundtrackPenalties, true, 2);
}

PenaltyBar* Tiebreak::bar() const { return world().first<PenaltyBar>(); }

void Tiebreak::onTimer(int k) {
  switch (k) {
    case kToggleFlash: toggleFlash(); return;
    case kShowOpeningLine: showOpeningLine(); return;
    case kTakeClubKick: takeKick(true); return;
    case kTakeOpponentKick: takeKick(false); return;
    case kCheckShootout: checkShootout(); return;
    case kBookShootoutResult:
      // Runs one frame after checkShootout raised the winner's goals on the board, so the booking
      // comes after that change. The box then turns neutral, as no side is to kick.
      bookShootoutResult(world(), score1, score2);
      kleur = 0;
      return;
    case kEndShootout: endShootout(); return;
    default: return;
  }
}

std::string Tiebreak::pickLine(const PenaltyLines& table) {
  // The draw includes both ends, so 1 gives index 0 and kPenaltyLineCount the last index.
  const auto n = svc().random->irandomRange(1, kPenaltyLineCount);
  return table[static_cast<std::size_t>(n - 1)];
}

bool Tiebreak::drawKick() { return svc().random->choose({true, true, false}); }

void Tiebreak::showOpeningLine() {
  arm(kTakeClubKick, interval);
  arm(kCheckShootout, interval * 3 / 2);
  // The club kicks first. checkShootout switches sides from this value, so it has to be set before
  // the first check.
  kleur = 1;
  line = pickLine(openingLines);
}

void Tiebreak::takeKick(bool club) {
  // Each kick arms the other side's, one interval on; this alone keeps the turns alternating until
  // a decision cancels them.
  arm(club ? kTakeOpponentKick : kTakeClubKick, interval);
  const bool goal = drawKick();
  ++total;
  ++totaldraw;
  if (goal) ++(club ? score1 : score2);
  line = pickLine(goal ? goalLines : missLines);

  Audio* audio = svc().audio;
  if (audio && sfxOn(world())) {
    if (goal && !audio->isPlaying(sound::Soundping)) {
      const double k = club ? 1 : 0.7;
      audio->play(sound::Soundping, false, k, k);
      audio->play(sound::Soundgoal, false, k, k);
      flash = true;
    } else if (!goal && !audio->isPlaying(sound::Soundping2)) {
      const double gain = club ? 1 : 0.8, pitch = club ? 1 : 0.9;
      audio->play(sound::Soundping2, false, gain, pitch);
      audio->play(sound::SoundOOH, false, gain, pitch);
    }
  }

  if (PenaltyBar* b = bar()) {
    const int mark = goal ? PenaltyBar::kScored : PenaltyBar::kMissed;
    // Kicks 1 and 2 fall in slot 1, kicks 9 and 10 in slot 5. From kick 11 each side reuses its
    // one sixth slot.
    if (totaldraw <= kLastRegularKick) b->mark(club, (totaldraw + 1) / 2) = mark;
    else (club ? b->pen6 : b->pen6a) = mark;
  }
}

void Tiebreak::checkShootout() {
  // Armed before the outcome is known, so a decision has to cancel it below.
  arm(kCheckShootout, interval);
  const ShootoutCheck check = decideShootout(totaldraw, total, score1, score2);
  // From 8 the next two kicks bring total to 10 again, so each sudden-death pair meets the same
  // end check, while totaldraw goes on to 12 and 14.
  if (check.anotherPair) total = kLevelTotal;
  flash = false;
  // kleur still names the side that has just kicked, so 1 calls for the opponent's build-up; the
  // switch must come after this pick.
  if (!check.decided()) line = pickLine(kleur == 1 ? opponentBuildupLines : clubBuildupLines);
  kleur = kleur == 1 ? 2 : 1;
  // The club is next after at least ten kicks, so a new sudden-death pair begins and both sixth
  // marks are emptied. After kick 11 kleur becomes 2 and the club's mark stays.
  if (kleur == 1 && totaldraw >= kLastRegularKick && !check.decided()) {
    if (PenaltyBar* b = bar()) b->pen6 = b->pen6a = PenaltyBar::kEmptySlot;
  }
  if (!check.decided()) return;

  done = true;
  // The next kick is only half an interval away and would still change the score if it stayed
  // armed.
  cancel(kTakeClubKick);
  cancel(kTakeOpponentKick);
  cancel(kCheckShootout);
  const bool won = check.result == ShootoutResult::Win;
  line = won ? kWinLine : kLossLine;
  World& w = world();
  if (Scoreboard* board = w.first<Scoreboard>()) ++(won ? board->team1goals : board->team2goals);
  arm(kBookShootoutResult, 1);
  arm(kEndShootout, interval);
  playEffect(w, score1 > score2 ? sound::Soundgoal : sound::SoundOOH);
}

void Tiebreak::endShootout() {
  World& w = world();
  if (w.kindExists(kind::transition2)) w.create(kind::transition2);
  if (w.kindExists(kind::switchdata)) w.create(kind::switchdata);
  if (Audio* audio = svc().audio; audio && audio->isPlaying(sound::SoundtrackPenalties))
    audio->stop(sound::SoundtrackPenalties);
  // Comes last; the bar of kick marks goes with it through onDestroy.
  destroy();
}

void Tiebreak::toggleFlash() {
  // Re-armed even when nothing flashes, which keeps the beat at frames 30, 35, 40 and so on. From
  // a goal to its check there are 180 / 5 = 36 switches, an even number, so flashcolor is back at
  // 2.
  arm(kToggleFlash, kFlashStep);
  if (flash) flashcolor = flashcolor == 1 ? 2 : 1;
}

std::string Tiebreak::roundLabel() const {
  if (totaldraw > kLastRegularKick) return "KO ROUND";
  // Kicks 0 and 1 are round 1, then two kicks a round; the tenth kick still shows round 5.
  const int round = std::min(totaldraw / 2 + 1, 5);
  return std::to_string(round) + " of 5 ";
}

Color Tiebreak::boxColor() const {
  if (flashcolor == 1) return kFlashGrey;
  if (kleur == 1) return color1;
  if (kleur == 2) return color2;
  return kNeutral;
}

void Tiebreak::onDraw(Canvas& c) {
  World& w = world();
  c.rect(0, 0, 1750, 1000, colors::black, 1, false);
  // The level picks the frame of the background picture; the clamp turns a stored 7 into 3 and a
  // negative value into 0.
  const int level = static_cast<int>(std::clamp<std::int64_t>(g().integer(global::stadiumlevel), 0, 3));
  drawPicture(c, w, "spr_live_bg", kMiddleX, 500, 1750, 1000, colors::white, 1, level);
  drawHeader(c);
  // The score where the live score stands, its plate grown to hold the large digits.
  drawPicture(c, w, "spr_live_score", kMiddleX, kScoreY, kScoreW, kScoreH);
  for (auto [goals, dx] : {std::pair{score1, -kScoreDx}, std::pair{score2, kScoreDx}})
    shadowed(c, centredText(std::to_string(goals), Font::Score100, kMiddleX + dx, kScoreY - 7), 150);
  // The round between the two rows, on a red plate once sudden death has begun.
  drawPicture(c, w, "spr_pen_round", kMiddleX, PenaltyBar::kRowY, kRoundW, kRoundH, colors::white, 1,
              totaldraw > kLastRegularKick ? 1 : 0);
  shadowed(c, centredText(roundLabel(), Font::Title32, kMiddleX, PenaltyBar::kRowY - 4), kRoundW - 30);
  drawCommentary(c);
}

void Tiebreak::drawHeader(Canvas& c) {
  World& w = world();
  constexpr double hx = kHeaderX, hy = kHeaderY;
  // The colour plates go down first and the header picture over them. Each plate is 520 wide, so a
  // name of at most 470 with its inset of 22 stays within it.
  fillBox(c, hx + 20, hy + 14, hx + 540, hy + 98, color1);
  fillBox(c, hx + 794, hy + 14, hx + 1314, hy + 98, color2);
  drawPicture(c, w, "spr_live_header", hx + 667, hy + 65, 1334, 130);
  const PlayerData* club = profile(w);
  const Opponent* opponent = w.first<Opponent>();
  TextDraw left = centredText(club ? club->managername : std::string(), Font::Big40, hx + 20 + kNameInset, hy + 56);
  left.halign = HAlign::Left;
  shadowed(c, left, kNameW);
  TextDraw right =
      centredText(opponent ? opponent->managername : std::string(), Font::Big40, hx + 1314 - kNameInset, hy + 56);
  right.halign = HAlign::Right;
  shadowed(c, right, kNameW);
  drawPicture(c, w, "spr_live_clock", kMiddleX, hy + 56, 240, 100);
  shadowed(c, centredText("PENS", Font::Big40, kMiddleX + 34, hy + 56), 130);
}

void Tiebreak::drawCommentary(Canvas& c) {
  // The line after one leading blank, in its own rows, the whole text centred on the box's height.
  TextDraw d;
  d.text = " " + line;
  d.font = Font::Title32;
  d.x = Metext::kBoxX - Metext::kBoxW / 2 + kTextInset;
  // Top aligned, starting half the measured height above the box's centre: text 60 high starts 30
  // above it.
  d.y = Metext::kBoxY - c.textSize(d.text, d.font, -1, -1).h / 2;
  d.halign = HAlign::Left;
  d.valign = VAlign::Top;
  drawCommentaryBox(c, world(), boxColor(), d);
}

void Tiebreak::dumpFields(nlohmann::json& out) const {
  out["score1"] = score1;
  out["score2"] = score2;
  out["totaldraw"] = totaldraw;
  out["total"] = total;
  out["done"] = done;
  out["line"] = line;
  out["kleur"] = kleur;
  out["flash"] = flash;
  out["flashcolor"] = flashcolor;
  out["interval"] = interval;
  out["color1"] = color1.argb();
  out["color2"] = color2.argb();
  out["openingLines"] = openingLines;
  out["clubBuildupLines"] = clubBuildupLines;
  out["opponentBuildupLines"] = opponentBuildupLines;
  out["goalLines"] = goalLines;
  out["missLines"] = missLines;
}

}  // namespace tovik
