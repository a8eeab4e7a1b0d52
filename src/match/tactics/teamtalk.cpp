/*
 * Runs the team-talk panel, which suspends the rest of the world while it stands. On the
 * match-preparation screen a tap leads through startTalk to a spinning ball and, after
 * kTalkFrames, to finishTeamTalk, which raises morale and marks the talk as given. Elsewhere the
 * panel is only information and a tap closes it. Both endings must resume the world before the
 * panel goes.
 */
#include "match/tactics/teamtalk.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "game/screens.h"
#include "match/kinds.h"
#include "match/managing_draw.h"
#include "match/managing_layout.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/kinds.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"
#include "ui/draw.h"

namespace tovik {

using namespace managinglayout;

namespace {

constexpr Color kInk = Color::rgb(27, 42, 74);
constexpr double kTitleY = kTalkY - 240;
constexpr double kPictureSize = 120;
// The four emphases; three blanks stand between their captions in the one line under the pictures.
constexpr std::array<const char*, 4> kEmphases = {"Encouragement", "Fatherly Love", "Batter them", "Tactical tips"};
constexpr const char* kCaptionGap = "   ";
constexpr double kCaptionsMaxW = kTalkW - 120;

// Indexed by the same pick as kGains, but these replace a morale below 40 rather than add to it.
constexpr int kLowGains[] = {93, 55, 40};
constexpr int kGains[] = {10, 25, 50};

// A line on the panel's cream field: ink, no shadow.
void inkText(Canvas& c, const std::string& text, Font font, double x, double y, double scale = 1) {
  TextDraw t = centredText(text, font, x, y);
  t.color = kInk;
  t.scale = scale;
  c.text(t);
}

}  // namespace

// Pick 1 turns a morale of 30 into 55 and one of 50 into 75. A pick outside 0 to 2 is clamped to
// keep the index inside the tables.
double talkedMorale(double m, int pick) {
  const auto i = static_cast<std::size_t>(std::clamp(pick, 0, 2));
  if (approxGe(m, 100)) return 100;
  if (approxLt(m, 40)) return kLowGains[i];
  return m + kGains[i];
}

void Teamtalk::onCreate() {
  World& w = world();
  depth = kTalkDepth;
  x = kTalkX;
  y = kTalkY;
  onMatchPrep = w.currentScreen() == screen::Room4_team_matchprep;
  // The suspension comes before the close button is created, so the button isn't caught by it and
  // can take taps.
  w.suspendAllExcept(this);
  w.resumeKinds({kind::playerdata, kind::soundcontrol});
  draw = true;
  if (onMatchPrep) {
    hitBox = Box{-kTalkW / 2, -kTalkH / 2, kTalkW / 2, kTalkH / 2};
    w.create(kind::exittalk, kExitX, kExitY);
  } else {
    // The information panel goes with a tap anywhere.
    const View& v = w.view();
    // The hit box is relative to the panel, so the view's edges are shifted by its position: with
    // x at 900 and a view starting at 0, the left edge is -900.
    hitBox = Box{v.x - x, v.y - y, v.x + v.w - x, v.y + v.h - y};
    line1 = "Only available right before and during a match";
    line2 = "Go start a match and give the lads a talking to.";
    line3 = "A manager like you can surely boost their morale!";
  }
}

void Teamtalk::onTimer(int k) {
  if (k == kSpinTalk) {
    spin += kSpinStep;
    // The timer arms itself again, which keeps the ball turning until the panel is destroyed.
    arm(kSpinTalk, 1);
  } else if (k == kFinishTeamTalk) {
    finishTeamTalk();
  }
}

void Teamtalk::onTap(Point p) {
  if (!onMatchPrep) {
    close();
    return;
  }
  // Once the talk runs, another tap must not arm the finish timer afresh.
  if (!draw) return;
  // The close button lies on the panel: its tap is its own.
  for (Component* e : world().all(kind::exittalk))
    if (e->hit(p)) return;
  startTalk();
}

void Teamtalk::startTalk() {
  // With the close button gone, the running talk can't be broken off by a tap. Clearing draw then
  // changes the picture and blocks further taps.
  world().removeAll(kind::exittalk);
  draw = false;
  if (Storage* s = svc().storage) s->writeNumber(PlayerData::kSection, profile_key::tutorial4, 1);
  arm(kSpinTalk, 1);
  arm(kFinishTeamTalk, kTalkFrames);
}

void Teamtalk::finishTeamTalk() {
  World& w = world();
  w.resumeAll();
  PlayerData* pd = profile(w);
  morale = pd ? pd->morale : 0;
  // One draw picks the gain, whatever the morale.
  const int pick = svc().random ? svc().random->irandomRange(0, 2) : 0;
  const double m = talkedMorale(morale, pick);
  // The change, not the new value: 30 raised to 55 gives 25.
  plusmorale = m - morale;
  if (pd) pd->morale = m;
  // This is the flag Coach tests. close() leaves it alone, so a panel closed early doesn't use up
  // the talk in the running game.
  g().set(global::talk, 1);
  destroy();
}

void Teamtalk::close() {
  world().resumeAll();
  world().removeAll(kind::exittalk);
  destroy();
}

void Teamtalk::drawEmphases(Canvas& c, double pictureY, bool captions) {
  World& w = world();
  std::string line;
  for (std::size_t i = 0; i < kEmphases.size(); ++i) line += (i ? kCaptionGap : "") + std::string(kEmphases[i]);
  const double full = c.textSize(line, Font::Body24, -1, -1).w;
  // One scale serves the whole line: at a full width of 1000 and a limit of 900 it would be 0.9,
  // and the picture positions shrink with it.
  const double scale = full > kCaptionsMaxW ? kCaptionsMaxW / full : 1;
  // Each picture stands over its own caption in the line.
  std::string before;
  for (std::size_t i = 0; i < kEmphases.size(); ++i) {
    const double left = c.textSize(before, Font::Body24, -1, -1).w;
    const double own = c.textSize(kEmphases[i], Font::Body24, -1, -1).w;
    const double cx = x + (left + own / 2 - full / 2) * scale;
    drawPicture(c, w, "spr_talk_emphasis", cx, pictureY, kPictureSize, kPictureSize, colors::white, 1,
                static_cast<int>(i));
    // The gap is added too, so the next measurement starts where the next caption does.
    before += kEmphases[i] + std::string(kCaptionGap);
  }
  // The captions are measured even when they aren't drawn, because the pictures take their places
  // from them.
  if (!captions) return;
  inkText(c, line, Font::Body24, x, pictureY + kPictureSize / 2 + 30, scale);
}

void Teamtalk::onDraw(Canvas& c) {
  World& w = world();
  drawDimmer(c, w);
  if (onMatchPrep && !draw) {
    SpriteDraw ball;
    ball.name = "spr_talk_spin";
    ball.x = x;
    ball.y = y - 60;
    ball.rotation = spin;
    c.sprite(ball);
    // The black copy lies over the white letters, a little right and higher.
    drawWithCopy(c, centredText("Talking to the team...", Font::Big40, x, y + 120), colors::black, 2, -2);
    return;
  }
  drawPicture(c, w, "spr_talk_panel", x, y, kTalkW, kTalkH);
  drawTitle(c, "Team Talk", x, kTitleY, Font::Big40);
  if (onMatchPrep) {
    inkText(c, "What will be your emphasis?", Font::Title32, x, y - 130);
    drawEmphases(c, y + 10, true);
    return;
  }
  double ly = y - 150;
  for (const std::string* l : {&line1, &line2, &line3}) {
    inkText(c, *l, Font::Body24, x, ly);
    ly += 44;
  }
  drawEmphases(c, y + 60, false);
  inkText(c, "tap to close", Font::Body19, x, y + 200);
}

void Teamtalk::dumpFields(nlohmann::json& out) const {
  out["draw"] = draw;
  out["line1"] = line1;
  out["line2"] = line2;
  out["line3"] = line3;
  out["morale"] = morale;
  out["plusmorale"] = plusmorale;
  out["spin"] = spin;
}

}  // namespace tovik
