/*
 * Runs a match from the play button to the booking of its result, and draws the plate, the search,
 * the reveal and the half-time texts. Timers carry it along: a press starts the search, which
 * leads to the reveal, the kick-off and the simulated half. At half time either another press or
 * the clock running out starts the second half. staat is 0 when idle, 1 during the search and 2
 * from the reveal until the half is simulated; halves is 2 before the first half, 1 at half time
 * and 0 at the end.
 */
#include "match/runsim.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "match/boosters/doctor.h"
#include "match/half_simulation.h"
#include "match/kinds.h"
#include "match/opponent.h"
#include "match/result_booking.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/effects/match_playback.h"
#include "shell/effects/toast.h"
#include "shell/navigation/nav_common.h"
#include "shell/sound/soundcontrol.h"
#include "squad/kinds.h"
#include "squad/playercard.h"
#include "squad/squad_layout.h"
#include "ui/draw.h"

namespace tovik {

using namespace runsimlayout;

namespace {

constexpr Color kUpkeepColour = Color::rgb(255, 84, 0);
// teller drains during the search, so the bar starts at this colour's end and moves towards the
// empty one.
constexpr Color kBarFullColour = Color::rgb(112, 0, 0);
constexpr Color kBarEmptyColour = Color::rgb(0, 255, 0);
constexpr Color kNameUnderColour = Color::rgb(229, 229, 229);
constexpr double kNameUnderDy = 4;
constexpr double kBoardUp = 5;  // the half-time texts stand higher over the half's board
// Left, top, right and bottom. As the area starts at 0, 0, the last two also serve as width and
// height for the reveal's background.
constexpr double kPlayArea[] = {0, 0, 1750, 1000};

// The reminders every match start pushes back: uid, delay in seconds, title, message.
struct Reminder {
  const char* uid;
  double delaySeconds;
  const char* title;
  const char* message;
};
// The delays are about 22 hours, 3 days and 11.6 days, counted from the latest search.
constexpr Reminder kReminders[] = {
    {"02", 80000, "Time for a match?", "Your team misses you boss"},
    {"03", 259200, "Did you give up?", "So much to play for boss, come on!"},
    {"04", 1000000, "Players: '' We miss you ''", "You were our favorite manager ever..."},
};

// The art groups the match needs from the reveal on, and those it can do without.
constexpr const char* kReleasedAtReveal[] = {
    "menu", "shop",     "elite",          "rewards",      "overig",  "board", "menubuttons",
    "ui",   "playpage", "tournamentpage", "transferpage", "startup", "toast"};

// The full boost of each stadium level.
constexpr double kFullBoost[] = {1, 3, 6, 9};

// Each uid is cancelled before it is scheduled again, so the delays restart with every match.
// Without a clock, now is 0.
void rescheduleReminders(World& w) {
  Notifications* n = w.svc().notifications;
  if (!n) return;
  const double now = w.svc().clock ? w.svc().clock->now() : 0;
  for (const Reminder& r : kReminders) {
    n->cancel(r.uid);
    w.log().line(std::string("Notification Cancelled: ") + r.uid);
    n->schedule(r.uid, r.delaySeconds, now, r.title, r.message, "");
    w.log().line(std::string("Notification Created: ") + r.uid);
  }
}

// op is one of the sound control's timers; the request is carried out when that timer fires, not
// during this call.
void askSoundControl(World& w, int op) {
  if (SoundControl* sc = soundControl(w)) sc->arm(op, 1);
}

TextDraw plainText(std::string s, Font font, double x, double y, Color colour = colors::white) {
  TextDraw t = centredText(std::move(s), font, x, y);
  t.color = colour;
  return t;
}

// A text scaled down, when it must, to fit a width.
TextDraw fitted(Canvas& c, TextDraw t, double maxW) {
  fitText(c, t, maxW);
  return t;
}

}  // namespace

// The level is clamped to the table's 0 to 3. At level 2 the full boost is 6, so a boost of 5
// needs upkeep and 6 does not; the approximate comparison ignores rounding noise.
bool stadiumNeedsUpkeep(int level, double boost) {
  const int l = std::clamp(level, 0, 3);
  return approxLt(boost, kFullBoost[l]);
}

// A card standing on a slot decides for it, even if the profile says otherwise. The saved pnumber
// counts only for a slot without a card, with 0 meaning empty; with neither card nor profile the
// slot is empty.
bool elevenLinedUp(World& w) {
  const std::vector<PlayerCard*> cards = w.all<PlayerCard>();
  const PlayerData* pd = profile(w);
  for (int slot = 1; slot <= squadlayout::kLineup; ++slot) {
    auto onSlot =
        std::find_if(cards.begin(), cards.end(), [slot](const PlayerCard* c) { return c->number == slot; });
    const bool filled = onSlot != cards.end() ? (*onSlot)->holdsPlayer() : (pd && pd->pnumber[slot] != 0);
    if (!filled) return false;
  }
  return true;
}

void Runsim::onCreate() {
  World& w = world();
  depth = kDepth;
  x = kPlayX;
  y = kPlayY;
  hitBox = Box{-kPlayW / 2, -kPlayH / 2, kPlayW / 2, kPlayH / 2};
  const Opponent* opp = w.first<Opponent>();
  // This is lineupavg divided by 19: an average of 76 gives 4. The Opponent must exist by now, or
  // the rating stays 0 for the whole match, as it is not worked out again here.
  team2rating = (opp ? opp->lineupavg : 0) * 16 / 304;
  stadionneedsupkeep =
      stadiumNeedsUpkeep(static_cast<int>(g().integer(global::stadiumlevel)), g().num(global::stadiumboost));
  color2 = Color::fromArgb(static_cast<std::uint32_t>(g().integer(global::color2)));
  // These globals outlive the controller, so the last match's score, winner and red cards are
  // cleared before a new one.
  g().set(global::score, 0);
  g().set(global::winner, false);
  g().set(global::redcard1, 0);
  g().set(global::redcard2, 0);
}

void Runsim::onStep() {
  matchexperience = playbackRunning(world());
  if (staat == 1) {
    // The floor at 0 and the snap below it keep rounding in barstep from leaving a sliver of bar.
    teller = std::max(0.0, teller - barstep);
    if (approxEq(teller, 0)) teller = 0;
    ++pulsecounter;
  }
}

void Runsim::onTimer(int k) {
  switch (k) {
    case kUntint: tint = colors::white; break;
    case kRevealOpponent: revealOpponent(); break;
    case kKickOff: kickOff(); break;
    case kSimulateHalf: runHalf(); break;
    case kTickHalfTimeClock: tickHalfTimeClock(); break;
    default: break;
  }
}

void Runsim::onRelease(Point) {
  // The button is gone while a half's board is on screen.
  if (world().exists(kind::scoreboard)) return;
  releasePlay();
}

// The tint answers a press even when nothing follows. After that a press counts only while staat
// is 0, so the search and the reveal can't be started twice. The lineup is checked at half time
// too, as it may have changed since the first half.
void Runsim::releasePlay() {
  World& w = world();
  // Old toasts go first, so repeated presses with an incomplete lineup don't pile up the same
  // message.
  w.removeAll(kind::toast);
  if (popupOpen(w)) return;
  tint = colors::pressed;
  arm(kUntint, kTintFrames);
  if (staat != 0) return;
  if (!elevenLinedUp(w)) {
    raiseToast(w, "Come on coach...", "Line up 11 players... ");
    return;
  }
  if (halves == 2) {
    startSearch();
  } else if (halves == 1) {
    // The second half skips the search and the reveal and goes straight to the kick-off.
    arm(kKickOff, 1);
    w.removeAll(kind::homebutton);
  }
}

void Runsim::startSearch() {
  World& w = world();
  w.removeAll(kind::homebutton);
  w.removeAll(kind::backtoprev);
  if (PlayerData* pd = profile(w)) pd->arm(PlayerData::kSnapshotLineup, 1);
  rescheduleReminders(w);
  // Everything else stands still until kickOff calls resumeAll. The sound control is taken out of
  // the suspension at once, because the music below is asked for through a timer on it.
  w.suspendAllExcept(this);
  w.resumeKinds({kind::soundcontrol});
  if (Canvas* c = svc().canvas) c->loadGroup("explosion");
  // The search lasts 90, 180, 360 or 540 frames, 1.5 to 9 seconds at 60 frames a second, and 90
  // without a random source. barstep is derived from the same number, so the bar runs out as the
  // reveal comes: with 180, each step takes a 180th of it.
  keuze = svc().random ? svc().random->choose({90, 180, 360, 540}) : 90;
  arm(kRevealOpponent, keuze);
  teller = kBarFull;
  barstep = kBarFull / keuze;
  pulsecounter = 0;
  staat = 1;
  askSoundControl(w, SoundControl::kPlayMatchMusic);
}

void Runsim::revealOpponent() {
  World& w = world();
  staat = 2;
  // The kick-off follows by itself; no press is needed or accepted during the reveal.
  arm(kKickOff, kRevealToKickOff);
  if (Component* burst = w.create(kind::explosion, kMiddleX, kMiddleY)) burst->depth = kBurstDepth;
  if (w.kindExists(kind::opponentrating))
    if (Component* rating = w.create(kind::opponentrating, kMiddleX, kMiddleY + 200))
      rating->depth = kBurstDepth;
  w.log().line("opponentname is: " + g().text(global::opponentname));
  askSoundControl(w, SoundControl::kPlayCrowdSound);
  if (Canvas* c = svc().canvas) {
    c->loadGroup("match");
    for (const char* group : kReleasedAtReveal) c->releaseGroup(group);
  }
}

// Reached from the reveal for the first half and from a press at half time for the second.
void Runsim::kickOff() {
  World& w = world();
  w.removeAll(kind::opponentrating);
  w.resumeAll();
  createTransition(w);
  // With a board still on screen the half is not armed here; the clock started below does it when
  // it runs out.
  if (!w.exists(kind::scoreboard)) {
    w.removeAll(kind::menu);
    arm(kSimulateHalf, kKickOffToHalf);
  }
  doctorsToHalfTime(w);
  time = kClockStart;
  arm(kTickHalfTimeClock, kClockStep);
  w.armAll(kind::playercard, PlayerCard::kMarkHalfTimePlace, 1);
  askSoundControl(w, SoundControl::kPlayCrowdSound);
}

void Runsim::runHalf() {
  World& w = world();
  // The check on halves comes after this call, which is handed the controller and the count, so it
  // sees what the simulation left. staat returns to 0 to let the button work at half time.
  simulateHalf(w, *this, halves, sim);
  staat = 0;
  if (halves == 0) {
    // Booking reads the goals from sim, so it has to come before destroy.
    bookMatchResult(w, sim);
    destroy();
  }
}

// The clock keeps re-arming but loses time only when no playback runs and no team talk is open.
// Going from 1 to 0 takes one tick and the next tick starts the half, so 0 stays visible for one
// step. That last tick returns without re-arming, which stops the clock.
void Runsim::tickHalfTimeClock() {
  World& w = world();
  if (time <= 0) {
    w.resumeAll();
    if (PlayerData* pd = profile(w)) pd->arm(PlayerData::kSaveLineup, 1);
    w.removeAll(kind::scoreboard);
    g().set(global::talk, 0);
    arm(kSimulateHalf, kClockToHalf);
    return;
  }
  arm(kTickHalfTimeClock, kClockStep);
  if (!playbackRunning(w) && !w.exists(kind::teamtalk)) --time;
}

// ---------------------------------------------------------------- drawing

void Runsim::onDraw(Canvas& c) {
  World& w = world();
  drawPicture(c, w, "spr_matchprep_plate", kPlateX, kPlateY, kPlateW, kPlateH);
  const bool board = w.exists(kind::scoreboard);
  // Hidden under the same condition that makes onRelease ignore the press.
  if (!board) drawPicture(c, w, "spr_btn_play", kPlayX, kPlayY, kPlayW, kPlayH, tint);
  if (halves == 2) {
    drawBeforeFirstHalf(c);
  } else if (halves == 1 && !matchexperience) {
    drawHalfTime(c, board);
  }
}

void Runsim::drawBeforeFirstHalf(Canvas& c) {
  World& w = world();
  drawShadowText(c,
                 fitted(c, centredText("GET MATCH READY", Font::Title32, kPlateX, kPlateY - 4), kPlateTextW));
  if (stadionneedsupkeep) {
    drawPicture(c, w, "spr_upkeep_plate", kUpkeepX, kUpkeepY, kUpkeepW, kUpkeepH);
    // Inside this block w is the text width, 13 less than the plate on either side, and hides the
    // World above.
    const double w = kUpkeepW - 26;
    c.text(fitted(
        c, plainText("!STADIUM NEEDS UPKEEP!", Font::Small14, kUpkeepX, kUpkeepY - 6, kUpkeepColour), w));
    c.text(fitted(c,
                  plainText("CURRENT BOOST % : " + numText(g().num(global::stadiumboost)), Font::Small14,
                            kUpkeepX, kUpkeepY + 20, kUpkeepColour),
                  w));
  }
  if (staat == 0) return;
  // The black covers the plate and button already drawn, so the search and the reveal must be
  // drawn after it.
  c.rect(kPlayArea[0], kPlayArea[1], kPlayArea[2], kPlayArea[3], colors::black, 1, false);
  if (staat == 2) drawPicture(c, w, "spr_reveal_bg", kMiddleX, kMiddleY, kPlayArea[2], kPlayArea[3]);
  if (g().num(global::final) == 1) {
    drawPicture(c, w, "spr_final_label", kFinalX, kFinalY, kFinalW, kFinalH);
    drawShadowText(c, centredText("FINAL", Font::Title32, kFinalX + 30, kFinalY + 2));
  }
  if (staat == 1) drawSearch(c);
  if (staat == 2) drawReveal(c);
}

void Runsim::drawSearch(Canvas& c) {
  TextDraw title = plainText("READYING OPPONENT", Font::Big40, kMiddleX, kSearchTitleY);
  // The title swings between 0.8 and 0.9 of its size. It is largest at a pulsecounter of 0 and
  // again about every 31 frames, as abs folds the cosine's negative half up.
  title.scale = 0.8 + 0.1 * std::abs(std::cos(pulsecounter / 10.0));
  c.text(title);
  const double x1 = kMiddleX - kBarW / 2, x2 = kMiddleX + kBarW / 2;
  const double y1 = kBarY - kBarH / 2, y2 = kBarY + kBarH / 2;
  c.bar(x1, y1, x2, y2, teller, colors::black, kBarEmptyColour, kBarFullColour, true);
  c.rect(x1, y1, x2, y2, colors::white, 1, true);
  // Drawn last and larger than the bar, so that the frame lies over its edges.
  drawStretched(c, world(), "spr_search_frame", kMiddleX, kBarY, kBarW + 56, kBarH + 48);
}

void Runsim::drawReveal(Canvas& c) {
  c.text(plainText("Opponent Ready: ", Font::Title32, kMiddleX, kReadyY));
  TextDraw name = plainText(g().text(global::opponentname), Font::Big40, kMiddleX, kNameY + kNameUnderDy,
                            kNameUnderColour);
  // The scale is multiplied in after fitting, so the name is first fitted to the limit divided by
  // it; a name fitted to that width comes out at exactly kNameMaxW.
  name = fitted(c, name, kNameMaxW / kNameScale);
  name.scale *= kNameScale;
  // The light copy goes first and 4 lower, so the name in the opponent's colour lies on top of it.
  c.text(name);
  name.y = kNameY;
  name.color = color2;
  c.text(name);
}

void Runsim::drawHalfTime(Canvas& c, bool boardOnScreen) {
  const double up = boardOnScreen ? kBoardUp : 0;
  drawShadowText(c,
                 fitted(c, centredText("HALF TIME", Font::Title32, kPlateX, kPlateY - 22 - up), kPlateTextW));
  // The score is left out while the board is up, and the remaining texts move up by 5.
  if (!boardOnScreen)
    drawShadowText(c, centredText(g().text(global::score), Font::Body24, kPlateX - 50, kPlateY + 20));
  drawShadowText(c, centredText(" " + std::to_string(time), Font::Body24, kPlateX + 60, kPlateY + 20 - up));
}

void Runsim::dumpFields(nlohmann::json& out) const {
  out["halves"] = halves;
  out["staat"] = staat;
  out["time"] = time;
  out["matchexperience"] = matchexperience;
  out["team2rating"] = team2rating;
  out["stadionneedsupkeep"] = stadionneedsupkeep;
  out["color2"] = color2.argb();
  out["keuze"] = keuze;
  out["teller"] = teller;
  out["barstep"] = barstep;
  out["pulsecounter"] = pulsecounter;
  dumpMatchSim(sim, out);
}

}  // namespace tovik
