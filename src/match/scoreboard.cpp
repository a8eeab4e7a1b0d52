/*
 * Turns one simulated half into a timeline and plays it back minute by minute. buildHalfTimeline
 * gathers the line-ups, bookings and match totals, has buildTimeline place the events, and writes
 * the results to globals that the live view and the next board read. tickMatchMinute then keeps
 * itself going through the kMinute timer: it advances the clock and starts the entries stored at
 * that minute, whose text passes through the commentary state to me_loadcommentary. endPlayback
 * turns the same component from live view into board and, after a level cup match, starts the
 * countdown to the shoot-out. The timeline has to be built before the first minute tick.
 */
#include "match/scoreboard.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "game/screens.h"
#include "match/board_view.h"
#include "match/boosters/matchboost.h"
#include "match/commentary.h"
#include "match/kinds.h"
#include "match/managing_layout.h"
#include "match/match_sim.h"
#include "match/opponent.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/sound/sound.h"
#include "ui/draw.h"

namespace tovik {

namespace {

constexpr int kBoardDepth = -950;  // above the player cards, below the header and the menu
// While the half is played, the board covers the frozen screen, the effects and the controller's
// plate, as the live view does.
constexpr int kPlaybackDepth = -1002;

// Side 1 keeps its yellow cards under the numbered keys (yellowcard1 to 3), side 2 under the
// lettered ones (yellowcarda to c). An empty name in the result means that the slot holds no card.
SideBookings bookingsOf(const Globals& g, bool side1) {
  SideBookings b;
  b.redFirst = cardName(g, side1 ? global::redcardname1 : global::redcardname2);
  b.redSecond = cardName(g, side1 ? global::redcardname12nd : global::redcardname22nd);
  b.yellow1 = cardName(g, side1 ? global::yellowcard1 : global::yellowcarda);
  b.yellow2 = cardName(g, side1 ? global::yellowcard2 : global::yellowcardb);
  b.yellow3 = cardName(g, side1 ? global::yellowcard3 : global::yellowcardc);
  return b;
}

int asInt(const Globals& g, const char* key) { return static_cast<int>(g.integer(key)); }

void listJson(const TimelineList& list, nlohmann::json& out) {
  // Start from an array, so that a list without events is dumped as [] and not as null. Only
  // minutes with an entry are written, which is why each item carries its minute.
  out = nlohmann::json::array();
  for (int m = 0; m < kTimelineMinutes; ++m) {
    const EventEntry& e = list[m];
    if (!e.empty())
      out.push_back({{"minute", m}, {"kind", e.kind}, {"text", eventText(e)}, {"number", e.number}});
  }
}

}  // namespace

std::string cardName(const Globals& g, const char* key) {
  // The type decides, not the value: cleared card globals hold the number 0, which must not turn
  // into a player called "0". A key that is not there gives "" as well.
  const Value* v = g.get(key);
  return v && v->isText() ? v->text() : std::string();
}

void Scoreboard::onCreate() {
  depth = kPlaybackDepth;
  x = boardlayout::kX;
  y = boardlayout::kY;
  matchexperience = true;
  // The hit box is relative to the component, so x and y must be set before it. In screen units it
  // spans 1310 to 1530 across and 605 to 675 down, the area of the skip button. endPlayback
  // replaces it with the board's button.
  hitBox = Box{kSkipX - x - kSkipW / 2, kSkipY - y - kSkipH / 2, kSkipX - x + kSkipW / 2, kSkipY - y + kSkipH / 2};
  playEffect(world(), sound::Soundwhistle1);
  // The first minute comes 200 frames after creation. By then buildHalfTimeline must have set
  // minuut, lastminute and both event lists, because the tick reads them.
  arm(kMinute, 200);
  createLiveExtras();
}

// The live marker beside the live score (clear of the opponent's name in the header), the three
// figures crossing the pitch and the coach boost (which draws the condition bars beside it) live
// as long as the playback; they go by themselves when it ends.
void Scoreboard::createLiveExtras() {
  World& w = world();
  const struct {
    const char* kind;
    double x, y;
  } extras[] = {{kind::livesim, 875 + 250, 300},
                {kind::fieldrunnersmal, 200, 500},
                {kind::fieldflyer, 500, 300},
                {kind::fieldrunner, 1500, 600},
                {kind::matchboost, managinglayout::kBoostX, managinglayout::kBoostY}};
  // A kind the world does not know is passed over, so the playback also runs without it.
  for (const auto& e : extras)
    if (w.kindExists(e.kind)) w.create(e.kind, e.x, e.y);
}

void Scoreboard::buildHalfTimeline(int controllerHalves, MatchSim& sim) {
  World& w = world();
  Globals& gl = g();
  halves = controllerHalves;
  // The controller's count is 0 for the second half. This one test selects the clock's start, the
  // card slots written and whether the event lists are stored for a later board.
  const bool second = halves == 0;

  TimelineInputs in;
  takeHalfReport(in, sim, second);
  in.chances1 = asInt(gl, global::team1chances);
  in.chances2 = asInt(gl, global::team2chances);
  in.difference = gl.num(global::teamdifference);
  in.redcard1 = gl.integer(global::redcard1) == 1;
  in.redcard2 = gl.integer(global::redcard2) == 1;
  const PlayerData* club = profile(w);
  const Opponent* opponent = w.first<Opponent>();
  for (std::size_t i = 0; i < 11; ++i) {
    if (club) {
      // The club's slots count from 1 and the opponent's from 0, so the indexes differ by one.
      // Both end up in places 0 to 10 of the inputs. Without a club or an opponent, the names read
      // "empty" and the numbers keep their defaults.
      in.side1.names[i] = club->p[i + 1];
      in.side1.numbers[i] = static_cast<int>(club->pnumber[i + 1]);
    } else {
      in.side1.names[i] = "empty";
    }
    if (opponent) {
      in.side2.names[i] = opponent->p[i];
      in.side2.numbers[i] = opponent->pnumber[i];
    } else {
      in.side2.names[i] = "empty";
    }
  }
  in.book1 = bookingsOf(gl, true);
  in.book2 = bookingsOf(gl, false);
  // The match totals as they stood before this half. They must be read here, because the same
  // globals are overwritten with the new totals once the timeline is built.
  in.before = MatchStats{asInt(gl, global::shots1),
                         asInt(gl, global::shots2),
                         asInt(gl, global::ontarget1),
                         asInt(gl, global::ontarget2),
                         asInt(gl, global::possesion1),
                         asInt(gl, global::possesion2),
                         0,
                         0};

  Random& rnd = *svc().random;
  rnd.reseed();
  HalfTimeline t = buildTimeline(in, rnd);

  team1goals = team1goalsdraw = sim.team1goals;
  team2goals = team2goalsdraw = sim.team2goals;
  team1halfgoals = t.halfgoals1;
  team2halfgoals = t.halfgoals2;
  // Kept in a field because endPlayback, countDownToPenalties and onTap write it back to the
  // global. Any value other than 1 counts as 0.
  final = gl.integer(global::final) == 1 ? 1 : 0;
  ontarget1 = t.ontarget1;
  ontarget2 = t.ontarget2;
  pos1 = t.pos1;
  pos2 = t.pos2;
  shots1 = t.chances1;
  shots2 = t.chances2;
  lastminute = t.lastminute;
  dropped = t.dropped;
  goaltime_array_team1 = t.team1;
  goaltime_array_team2 = t.team2;
  // Cleared only after takeHalfReport has had the simulation's fields, and after the goals have
  // been copied.
  sim.penaltyscoreteam1 = sim.penaltyscoreteam2 = sim.penaltymissteam1 = sim.penaltymissteam2 = 0;
  team1name = club ? club->managername : std::string();
  team2name = opponent ? opponent->managername : std::string();
  // A tick raises the clock before it looks up events, so the first minute played is 1 in the
  // first half and 46 in the second.
  minuut = second ? 45 : 0;
  // The bars start at the simulation's opening values and drift minute by minute towards the
  // club's current fitness and morale, see tickMatchMinute.
  drawfit = sim.startfitness;
  drawmor = sim.startmorale;
  // The background's mood follows the match: the same match always shows the same frame.
  mood = static_cast<int>((static_cast<std::uint64_t>(team1goals) * 7 + static_cast<std::uint64_t>(team2goals) * 3 +
                           static_cast<std::uint64_t>(lastminute)) % 4);
  setKickOffText(w, commentary, second);

  // The match statistics and what the second half's board and the player cards read.
  gl.set(global::shots1, t.match.shots1);
  gl.set(global::shots2, t.match.shots2);
  gl.set(global::ontarget1, t.match.ontarget1);
  gl.set(global::ontarget2, t.match.ontarget2);
  gl.set(global::possesion1, t.match.possesion1);
  if (second) gl.set(global::possesion2, t.match.possesion2);
  gl.set(global::megoal1, t.match.megoal1);
  gl.set(global::megoal2, t.match.megoal2);
  gl.set(global::team1chances, t.chances1);
  gl.set(global::team2chances, t.chances2);
  // The second half is played by a new board, so the lists travel as text in the globals. The
  // first half fills yellow card slots 1 and 2, the second half slot 3. A slot is written only
  // when the count reaches it: with one yellow card for side 1, yellowcard1 is set and yellowcard2
  // keeps its value.
  if (!second) {
    gl.set(global::goaltime1sthalf_array_team1, timelineListText(t.team1));
    gl.set(global::goaltime1sthalf_array_team2, timelineListText(t.team2));
    if (t.yellows1 >= 1) gl.set(global::yellowcard1, t.book1.yellow1);
    if (t.yellows1 >= 2) gl.set(global::yellowcard2, t.book1.yellow2);
    if (t.yellows2 >= 1) gl.set(global::yellowcarda, t.book2.yellow1);
    if (t.yellows2 >= 2) gl.set(global::yellowcardb, t.book2.yellow2);
  } else {
    if (t.yellows1 >= 1) gl.set(global::yellowcard3, t.book1.yellow3);
    if (t.yellows2 >= 1) gl.set(global::yellowcardc, t.book2.yellow3);
  }
  // The flag has been passed to the timeline, so it is taken down. Otherwise the next board would
  // read the same red card again.
  if (in.redcard1) gl.set(global::redcard1, 0);
  if (in.redcard2) gl.set(global::redcard2, 0);
}

void Scoreboard::onTimer(int k) {
  CommentaryState& s = commentary;
  switch (k) {
    case kCloseBoard: closeScoreboard(); return;
    case kLeave: leaveMatch(); return;
    case kMinute: tickMatchMinute(); return;
    case kDeferred: playDeferredOpponentEvent(); return;
    case kOutcome:
      // Second step of an entry or a filler: startEntry and startFiller set text_current to 3 for
      // the build-up, and 200 frames later it becomes 2 and a new commentary box opens.
      s.scene1 = false;
      s.text_current = 2;
      openCommentaryBox(world());
      return;
    case kEventCard:
      if (world().kindExists(kind::playerface)) world().create(kind::playerface, Metext::kBoxX, Metext::kBoxY);
      s.scene2 = false;
      return;
    case kEndPlayback:
      if (!ended) endPlayback(false, true);
      return;
    case kCountdown: countDownToPenalties(); return;
    case kShootout: startShootout(); return;
    default: return;
  }
}

void Scoreboard::onStep() {
  const Device* d = svc().device;
  if (!ended && d && d->paused()) {
    // Runs at every step while the app is paused, so the 360 frames are counted anew from the last
    // paused step. The flag also puts the connection warning on the live view.
    background = true;
    arm(kEndPlayback, 360);
  }
}

void Scoreboard::tickMatchMinute() {
  CommentaryState& s = commentary;
  // A minute timer may still be pending when the playback is skipped. The texts are cleared and
  // the timer is not armed again, which ends the chain of ticks.
  if (ended) {
    s.comline.clear();
    comline2.clear();
    return;
  }
  World& w = world();
  Random& rnd = *svc().random;
  s.comline.clear();
  comline2.clear();
  ++minuut;
  s.type1 = s.type2 = 0;
  s.scene1 = s.scene2 = false;
  // The coach boost charges by 2 a minute.
  for (Matchboost* boost : w.all<Matchboost>()) boost->timer += Matchboost::kPerMinute;
  // The water-bottle gift: a chance of 1 in 46 a minute from minute 71, once a board.
  if (!gifted && minuut > 70 && rnd.irandomRange(0, 45) == 1 && w.kindExists(kind::special) &&
      !w.exists(kind::special)) {
    gifted = true;
    w.create(kind::special);
  }
  const int posStep = rnd.choose({0, 0, 1, 1, 2, 3, 5, 7});
  // The bar wanders around pos1 instead of jumping to it: from 50 with pos1 at 63, a step of 5
  // gives 55. Once it has reached or passed the target it steps back down, so it can overshoot by
  // a few points either way.
  drawpos += drawpos < pos1 ? posStep : -posStep;
  const int condStep = rnd.choose({1, 2, 3, 0});
  if (const PlayerData* club = profile(w)) {
    // The fitness and morale bars share one random step of 0 to 3 and move in the same wandering
    // way as the possession bar.
    drawfit += drawfit < club->fitness ? condStep : -condStep;
    drawmor += drawmor < club->morale ? condStep : -condStep;
  }
  // The default wait, which startEntry and startFiller replace with a longer one below. With
  // lastminute 45, minute 44 lasts 30 frames and minute 45 lasts 120, and the tick that makes the
  // clock 46 ends the playback.
  if (minuut == lastminute) arm(kMinute, 120);
  else if (minuut < lastminute) arm(kMinute, 30);
  else endPlayback(false, false);
  // Reset before the entries are looked at, since startFiller sets it to 9 for its own minute.
  s.specialtype = 0;

  const bool has1 = !goaltime_array_team1[minuut].empty();
  const bool has2 = !goaltime_array_team2[minuut].empty();
  bool started1 = false;
  if (has1) {
    startEntry(1);
    started1 = true;
  } else if (minuut == 17 && !has2) {
    startFiller(1);
  }
  if (has2) {
    if (!started1) {
      startEntry(2);
    } else {
      // Both sides have an entry in this minute. Side 1 goes first and side 2 follows 20 frames
      // before the next tick would come: 440 against 460 after a missed chance, 580 against 600
      // otherwise. playDeferredOpponentEvent then cancels that tick.
      arm(kDeferred, s.type1 == event_kind::missedChance ? 440 : 580);
    }
  } else if (minuut == 57 && !has1) {
    startFiller(2);
  }
  if (s.teamkleur == 1) {
    // The name must be resolved before the commentary is loaded, because both work on the same
    // commentary state. The number is cleared afterwards so that it does not carry over to a later
    // minute.
    resolvePlayer(1);
    me_loadcommentary(w, s);
    number1 = 0;
  } else if (s.teamkleur == 2) {
    resolvePlayer(2);
    me_loadcommentary(w, s);
    number2 = 0;
  }
}

void Scoreboard::startEntry(int side) {
  CommentaryState& s = commentary;
  const EventEntry& e = (side == 1 ? goaltime_array_team1 : goaltime_array_team2)[minuut];
  s.teamkleur = side;
  s.scene1 = s.scene2 = true;
  // The kind's number is put directly in front of the event text, so a kind 2 with the text "X"
  // would become "2X".
  std::string text = std::to_string(e.kind) + eventText(e);
  if (side == 1) {
    s.comline = std::move(text);
    s.type1 = e.kind;
    number1 = e.number;
  } else {
    comline2 = std::move(text);
    s.type2 = e.kind;
    number2 = e.number;
  }
  s.text_current = 3;
  // Replaces the short wait set by the tick. Counted from the start of the entry, the outcome
  // comes at 200 frames, the player card at 400 and the next minute at 460 or 600.
  arm(kMinute, e.kind == event_kind::missedChance ? 460 : 600);
  arm(kEventCard, 400);
  arm(kOutcome, 200);
  if (e.kind == event_kind::openPlayGoal || e.kind == event_kind::penaltyGoal) {
    // The live score counts up from these globals as goals are played. It must not use team1goals
    // and team2goals, which hold the result from the start.
    const char* key = side == 1 ? global::megoal1 : global::megoal2;
    g().set(key, g().integer(key) + 1);
  }
}

// A quiet minute's commentary without an entry behind it. The player number stays 0, so
// resolvePlayer gives the academy player and the default portrait. No kEventCard timer is armed,
// so no player card appears.
void Scoreboard::startFiller(int side) {
  CommentaryState& s = commentary;
  s.text_current = 3;
  s.teamkleur = side;
  (side == 1 ? s.type1 : s.type2) = kFillerKind;
  (side == 1 ? number1 : number2) = 0;
  s.specialtype = 9;
  s.scene1 = s.scene2 = true;
  arm(kMinute, 400);
  arm(kOutcome, 200);
}

void Scoreboard::resolvePlayer(int side) {
  const int number = side == 1 ? number1 : number2;
  std::string name = "Academy player";
  const std::string face = "Spr_player_" + std::to_string(number);
  if (number == 0) {
    spriteName = "Spr_player_1";
  } else {
    // The shirt number itself is the fallback name when nobody in the line-up wears it. In that
    // case spriteName is left as it was, since the portrait is changed only on a match.
    name = std::to_string(number);
    World& w = world();
    if (side == 1) {
      if (const PlayerData* club = profile(w)) {
        for (std::size_t i = 1; i <= 11; ++i)
          if (club->pnumber[i] == number) {
            name = club->p[i];
            spriteName = face;
            break;
          }
      }
    } else if (const Opponent* o = w.first<Opponent>()) {
      for (std::size_t i = 0; i < 11; ++i)
        if (o->pnumber[i] == number) {
          name = o->p[i];
          spriteName = face;
          break;
        }
    }
  }
  (side == 1 ? commentary.playername : commentary.playername2) = std::move(name);
}

void Scoreboard::playDeferredOpponentEvent() {
  // The pending tick is due 20 frames from now and would cut the event short. startEntry arms a
  // new one with the full length.
  cancel(kMinute);
  startEntry(2);
  commentary.comline.clear();
  resolvePlayer(2);
  me_loadcommentary(world(), commentary);
  number2 = 0;
}

void Scoreboard::endPlayback(bool skipped, bool byPause) {
  // The last minute, a tap and the pause timer all lead here. The first one wins, so the whistle,
  // the analytics event and the creation of switchdata happen at most once.
  if (ended) return;
  ended = true;
  matchexperience = false;
  shown = true;
  // A smaller depth is nearer. Moving from -1002 to -950 lets the header and the menu show above
  // the board again, and the hit box moves from the skip button to the board's button.
  depth = kBoardDepth;
  {
    using namespace boardlayout;
    hitBox = Box{kButtonX - kButtonW / 2 - x, kButtonY - kButtonH / 2 - y, kButtonX + kButtonW / 2 - x,
                 kButtonY + kButtonH / 2 - y};
  }
  World& w = world();
  const bool second = halves == 0;
  if (!byPause) {
    playEffect(w, sound::Soundwhistle1);
    const std::string id = std::string("Matchexperience:") + (skipped ? "skip:" : "fully watched:") +
                           (second ? "2nd half" : "1st half");
    if (svc().analytics) svc().analytics->event(id);
  }
  // A skip or a pause can fall in the middle of an event, so a player card still on screen is
  // removed here.
  if (skipped || byPause) {
    g().set(global::final, final);
    w.removeAll(kind::playerface);
  }
  if (second && w.kindExists(kind::switchdata)) w.create(kind::switchdata);
  // Only a level second half outside a friendly counts down to penalties, and not when the pause
  // ended it. The field time starts at 15 and drops by one every 60 frames, so it reaches 0 after
  // 900 frames and the shoot-out is requested at 960.
  if (second && !byPause && g().integer(global::friendly) == 0 && team1goals == team2goals) {
    tapped = false;
    countingDown = true;
    arm(kCountdown, 60);
  }
}

void Scoreboard::countDownToPenalties() {
  if (tapped) return;
  if (time >= 1) {
    --time;
    arm(kCountdown, 60);
    return;
  }
  tapped = true;
  g().set(global::final, final);
  world().resumeAll();
  // The same preparation as a tap on the button: the line-up is saved after 2 frames and the
  // shoot-out opens after 4, so the save comes first.
  if (PlayerData* club = profile(world())) club->arm(PlayerData::kSaveLineup, 2);
  g().set(global::talk, 0);
  arm(kShootout, 4);
}

void Scoreboard::startShootout() {
  // Reached from the tap and from the countdown. Setting tapped and cancelling the timer stops the
  // other route, and the exists test keeps a second shoot-out from being made.
  tapped = true;
  cancel(kCountdown);
  World& w = world();
  if (w.kindExists(kind::tiebreak) && !w.exists(kind::tiebreak)) w.create(kind::tiebreak);
}

bool Scoreboard::scoreShown() const { return world().first<Metext>() == nullptr; }

void Scoreboard::onDraw(Canvas& c) {
  if (!ended) drawLive(c);
  else drawBoard(c);
}

void Scoreboard::drawLive(Canvas& c) {
  World& w = world();
  const Globals& gl = g();
  c.rect(0, 0, 1750, 1000, colors::black, 1, false);
  drawPicture(c, w, "spr_live_bg", 875, 500, 1750, 1000, colors::white, 1, mood);
  // The header: the kit colours behind its two windows, then the header and the names.
  const Color kit1 = Color::fromArgb(static_cast<std::uint32_t>(gl.integer(global::color1)));
  const Color kit2 = Color::fromArgb(static_cast<std::uint32_t>(gl.integer(global::color2)));
  // Top left corner of the header picture, 1334 by 130. The kit rectangles are drawn first and
  // show through its two windows, whose centres, 280 and 1054 from the left, also carry the names.
  constexpr double hx = 208, hy = 125;
  c.rect(hx + 20, hy + 14, hx + 540, hy + 98, kit1, kit1.a / 255.0, false);
  c.rect(hx + 794, hy + 14, hx + 1314, hy + 98, kit2, kit2.a / 255.0, false);
  drawPicture(c, w, "spr_live_header", hx + 667, hy + 65, 1334, 130);
  auto shadowed = [&](const std::string& text, Font font, double tx, double ty, Color ink, double maxW) {
    TextDraw d = centredText(text, font, tx, ty);
    fitText(c, d, maxW);
    // Copied after fitting, so the shadow has the same scale as the text above it.
    TextDraw sh = d;
    sh.x += 3;
    sh.y += 3;
    sh.color = colors::black;
    c.text(sh);
    d.color = ink;
    c.text(d);
  };
  shadowed(team1name, Font::Title32, hx + 280, hy + 56, colors::white, 480);
  shadowed(team2name, Font::Title32, hx + 1054, hy + 56, colors::white, 480);
  drawPicture(c, w, "spr_live_clock", 875, hy + 56, 240, 100);
  shadowed(std::to_string(minuut) + "'", Font::Title32, 875 + 34, hy + 56, colors::white, 130);
  if (scoreShown()) {
    drawPicture(c, w, "spr_live_score", 875, 330, 360, 150);
    shadowed(std::to_string(gl.integer(global::megoal1)), Font::Big40, 875 - 90, 325, colors::white, 0);
    shadowed(std::to_string(gl.integer(global::megoal2)), Font::Big40, 875 + 90, 325, colors::white, 0);
  }
  // The possession bar: side 1's colour from the left, over side 2's.
  constexpr double px = 875, py = 470, inW = 876;
  const double left = px - 450 + 12, top = py - 32 + 12;
  // drawpos can wander outside 0 to 100, so it is clamped to keep the split inside the bar. The
  // inner width is 900 less 12 at each end: the left edge is 437, and 50 percent puts the split at
  // 875, the middle of the screen.
  const double split = left + inW * std::clamp(drawpos, 0, 100) / 100.0;
  c.rect(left, top, left + inW, top + 34, Color{kit2.r, kit2.g, kit2.b, 255}, 1, false);
  c.rect(left, top, split, top + 34, Color{kit1.r, kit1.g, kit1.b, 255}, 1, false);
  drawPicture(c, w, "spr_live_possession", px, py, 900, 64);
  // The condition bars are the coach boost's to draw, beside it.
  // The skip button.
  drawStretched(c, w, "spr_board_toggle", kSkipX, kSkipY, kSkipW, kSkipH);
  shadowed(halves == 0 ? "SKIP TO FT" : "SKIP TO HT", Font::Body24, kSkipX, kSkipY, colors::white, kSkipW - 20);
  if (background) shadowed("LOSING CONNECTION! ", Font::Big40, 875, 600, Color::rgb(255, 50, 50), 0);
}

void Scoreboard::dumpFields(nlohmann::json& out) const {
  out["matchexperience"] = matchexperience;
  out["halves"] = halves;
  out["team1goals"] = team1goals;
  out["team2goals"] = team2goals;
  out["team1goalsdraw"] = team1goalsdraw;
  out["team2goalsdraw"] = team2goalsdraw;
  out["team1halfgoals"] = team1halfgoals;
  out["team2halfgoals"] = team2halfgoals;
  out["final"] = final;
  out["shots1"] = shots1;
  out["shots2"] = shots2;
  out["ontarget1"] = ontarget1;
  out["ontarget2"] = ontarget2;
  out["pos1"] = pos1;
  out["pos2"] = pos2;
  out["lastminute"] = lastminute;
  out["noname"] = noname;
  out["dropped"] = dropped;
  out["shown"] = shown;
  out["minuut"] = minuut;
  out["comline"] = commentary.comline;
  out["comline2"] = comline2;
  out["type1"] = commentary.type1;
  out["type2"] = commentary.type2;
  out["teamkleur"] = commentary.teamkleur;
  out["text_current"] = commentary.text_current;
  out["drawpos"] = drawpos;
  out["drawfit"] = drawfit;
  out["drawmor"] = drawmor;
  out["background"] = background;
  out["time"] = time;
  out["tapped"] = tapped;
  out["fullmatchstats"] = fullmatchstats;
  out["line"] = line;
  out["spriteName"] = spriteName;
  out["team1name"] = team1name;
  out["team2name"] = team2name;
  listJson(goaltime_array_team1, out["goaltime_array_team1"]);
  listJson(goaltime_array_team2, out["goaltime_array_team2"]);
}

}  // namespace tovik
