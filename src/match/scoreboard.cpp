#include "match/scoreboard.h"

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "game/screens.h"
#include "match/kinds.h"
#include "match/match_sim.h"
#include "match/opponent.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/sound/sound.h"
#include "ui/draw.h"

namespace tovik {

namespace {

constexpr Color kInk = Color::rgb(27, 42, 74);
constexpr int kBoardDepth = -950;  // above the player cards, below the header and the menu
// While the half is played, the board covers the frozen screen, the effects and the controller's
// plate, as the live view does.
constexpr int kPlaybackDepth = -1002;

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
  out = nlohmann::json::array();
  for (int m = 0; m < kTimelineMinutes; ++m) {
    const EventEntry& e = list[m];
    if (!e.empty())
      out.push_back({{"minute", m}, {"kind", e.kind}, {"text", eventText(e)}, {"number", e.number}});
  }
}

}  // namespace

std::string cardName(const Globals& g, const char* key) {
  const Value* v = g.get(key);
  return v && v->isText() ? v->text() : std::string();
}

void Scoreboard::onCreate() {
  depth = kPlaybackDepth;
  x = kBoardX;
  y = kBoardY;
  matchexperience = true;
  playEffect(world(), sound::Soundwhistle1);
  arm(kPlaybackEnd, kStandInFrames);
}

void Scoreboard::buildHalfTimeline(int controllerHalves, MatchSim& sim) {
  World& w = world();
  Globals& gl = g();
  halves = controllerHalves;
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
  sim.penaltyscoreteam1 = sim.penaltyscoreteam2 = sim.penaltymissteam1 = sim.penaltymissteam2 = 0;
  team1name = club ? club->managername : std::string();
  team2name = opponent ? opponent->managername : std::string();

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
  if (in.redcard1) gl.set(global::redcard1, 0);
  if (in.redcard2) gl.set(global::redcard2, 0);
}

void Scoreboard::onTimer(int k) {
  if (k == kCloseBoard) {
    destroy();
    return;
  }
  if (k != kPlaybackEnd) return;
  matchexperience = false;
  shown = true;
  depth = kBoardDepth;
  hitBox = Box{-kBoardW / 2, -kBoardH / 2, kBoardW / 2, kBoardH / 2};
}

void Scoreboard::onTap(Point) {
  if (!shown || closing) return;
  if (halves == 0) {
    leaveMatch();
    return;
  }
  // The half-time board: back to the preparation screen for the break.
  closing = true;
  world().resumeAll();
  world().create(kind::transition);
  arm(kCloseBoard, 2);
}

void Scoreboard::leaveMatch() {
  // The half's simulation left the long-lived components suspended.
  world().resumeAll();
  Globals& gl = g();
  gl.set(global::opponentname, "none");
  for (const char* k : {global::yellowcard1, global::yellowcard2, global::yellowcard3, global::yellowcarda,
                        global::yellowcardb, global::yellowcardc})
    gl.set(k, 0);
  const std::string back = gl.text(global::backroom);
  world().gotoScreen(!back.empty() && world().screenExists(back) ? back
                                                                 : std::string(screen::Room3_cupselect));
}

void Scoreboard::onDraw(Canvas& c) {
  World& w = world();
  if (!shown) {
    c.rect(0, 0, 1750, 1000, colors::black, 1, false);
    drawPicture(c, w, "spr_reveal_bg", 875, 500, 1750, 1000);
    for (auto [text, ty, font] : {std::tuple{std::string(halves == 0 ? "SECOND HALF" : "FIRST HALF"), 380.0, Font::Big40},
                                  std::tuple{team1name + "  -  " + team2name, 470.0, Font::Body24}}) {
      TextDraw d = centredText(text, font, 875, ty);
      d.color = colors::white;
      c.text(d);
    }
    return;
  }
  drawPicture(c, w, "spr_panel", x, y, kBoardW, kBoardH);
  auto ink = [&](std::string text, Font font, double tx, double ty) {
    TextDraw d = centredText(std::move(text), font, tx, ty);
    d.color = kInk;
    c.text(d);
  };
  ink(halves == 0 ? "FULL TIME" : "HALF TIME", Font::Big40, x, y - 170);
  const double left = x - 230, right = x + 230;
  for (auto [name, nx] : {std::pair{&team1name, left}, std::pair{&team2name, right}}) {
    TextDraw d = centredText(*name, Font::Body24, nx, y - 95);
    d.color = kInk;
    const double width = c.textSize(d.text, d.font, -1, -1).w;
    if (width > 300) d.scale = 300 / width;
    c.text(d);
  }
  ink(std::to_string(team1goalsdraw) + " - " + std::to_string(team2goalsdraw), Font::Big40, x, y - 95);
  const int shownPos1 = std::clamp(pos1, 0, 100);
  const struct {
    const char* label;
    std::string a, b;
  } rows[] = {
      {"SHOTS", std::to_string(shots1), std::to_string(shots2)},
      {"ON TARGET", std::to_string(ontarget1), std::to_string(ontarget2)},
      {"POSSESSION", std::to_string(shownPos1) + "%", std::to_string(100 - shownPos1) + "%"},
  };
  double ry = y - 10;
  for (const auto& r : rows) {
    ink(r.label, Font::Body19, x, ry);
    ink(r.a, Font::Title32, left, ry);
    ink(r.b, Font::Title32, right, ry);
    ry += 70;
  }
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
  out["team1name"] = team1name;
  out["team2name"] = team2name;
  listJson(goaltime_array_team1, out["goaltime_array_team1"]);
  listJson(goaltime_array_team2, out["goaltime_array_team2"]);
}

}  // namespace tovik
