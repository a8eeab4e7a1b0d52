/*
 * Runs the elite league panel around one stored season record. Creating the component loads the
 * record and derives the threshold, progress, verdicts and next opponent from it; drawing then
 * works from those fields. A tap either launches the next match or, once the season is finished,
 * saves a fresh record and restarts the screen, so that a new panel loads it. A stored flag links
 * the two ends of a season: loading a finished one sets it when the popup is made, and the
 * rollover clears it.
 */
#include "competitions/elite/matchseasons.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "competitions/elite/elite_division.h"
#include "competitions/elite/season_layout.h"
#include "competitions/kinds.h"
#include "game/screens.h"
#include "match/match_setup.h"
#include "platform/analytics.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"
#include "shell/kinds.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

namespace {

using namespace seasonlayout;

constexpr int kEliteLevel = 11;  // the career level, and the competition number, of the leagues
// Timer slot that a tap arms and onTimer reads back to end the pressed tint.
constexpr int kUntint = 0;
constexpr int kTintFrames = 30;

constexpr char kPanel[] = "spr_season_panel";
constexpr char kHighlight[] = "spr_season_frame";
constexpr char kBadge[] = "spr_season_division";
constexpr char kTovik[] = "spr_tovik_elite";
constexpr char kPlay[] = "spr_season_play";
constexpr char kAdvance[] = "spr_season_advance";

constexpr Color kBarBack = Color::rgb(217, 217, 217);
constexpr Color kBarEmpty = Color::rgb(204, 121, 38);
constexpr Color kBarFull = Color::rgb(0, 204, 0);
constexpr Color kBarBorder = Color::rgb(255, 226, 122);
constexpr Color kReachedInk = Color::rgb(193, 255, 191);
constexpr Color kMissedInk = Color::rgb(255, 0, 0);

// Events are dropped quietly when there is no analytics service, so callers need no check of their
// own.
void send(World& w, const char* id) {
  if (Analytics* a = w.svc().analytics) a->event(id);
}

// A shadowed text narrowed to fit a width.
void fittedText(Canvas& c, TextDraw t, double maxW) {
  fitText(c, t, maxW);
  drawShadowText(c, t);
}

}  // namespace

MatchSeasons* seasonPanel(World& w) { return w.first<MatchSeasons>(); }

void MatchSeasons::onCreate() {
  depth = 0;
  // The box is relative to the component's position, so x and y are taken off the button's layout
  // coordinates. For a panel placed at 1160, 520 it would run from -150 to 150 across and from 218
  // to 322 down.
  hitBox = Box{kButtonX - kButtonW / 2 - x, kButtonY - kButtonH / 2 - y, kButtonX + kButtonW / 2 - x,
               kButtonY + kButtonH / 2 - y};
  loadSeason();
}

bool MatchSeasons::shown() const {
  // The profile is asked on every call, so the answer follows a change of level or stage without a
  // reload. Without a profile the league counts as not entered.
  const PlayerData* pd = profile(world());
  return pd && pd->cuplevel == kEliteLevel && pd->cupstage == 1;
}

void MatchSeasons::loadSeason() {
  Storage& st = *svc().storage;
  PlayerData* pd = profile(world());
  EliteSeason season;
  // The stored record comes first, so a season under way is not replaced by a new one, whatever
  // the career level is.
  if (std::optional<EliteSeason> stored = loadEliteSeason(st)) {
    season = *stored;
  } else if (pd && pd->managerlevel == kEliteLevel) {
    // The first opening after the tenth cup: the leagues start in the entry division.
    createEliteSeason(st);
    send(world(), "seasons:entered:firstseason");
  }
  // Otherwise the same first season in memory only: nothing is stored.
  won = season.won;
  lost = season.lost;
  draw = season.draw;
  currentdiv = season.currentdiv;
  seasoncount = season.seasoncount;
  matches = season.matches();
  points = season.points();
  const EliteDivision& div = eliteDivision(currentdiv);
  // Must be set before thresholdReached() is asked below, which compares the points with this
  // field.
  promo = div.promo;
  // The strength follows the squad's average as it stands at this opening; without a profile the
  // average counts as 0.
  const double base = divisionStrength(currentdiv, pd ? pd->playeraverage : 0);
  // Emptied first because this method can run again on the same object, and a running season must
  // not keep old verdicts.
  reached.clear();
  missed.clear();
  if (finished()) {
    reached = div.reached;
    missed = div.missed;
    // The outcome is told once a season; the popup reads the title flag before it is set below.
    if (st.readNumber(PlayerData::kSection, elite_key::ecr, 0) == 0) {
      world().create(kind::eliteseasonend, kPopupX, kPopupY);
      // Stored at once, so opening the room again before the next season starts makes no second
      // popup.
      st.writeNumber(PlayerData::kSection, elite_key::ecr, 1);
    }
    if (currentdiv == kTopDivision && thresholdReached() && pd && pd->ec == 0) {
      // Written to storage and to the loaded profile alike, so the two agree and the test above
      // fails from now on.
      st.writeNumber(PlayerData::kSection, profile_key::ec, 1);
      pd->ec = 1;
    }
  }
  slogan = div.slogan;
  // With a threshold of 15 and 6 points this is 100 / 15 * 6 = 40 percent. Points beyond the
  // threshold take it over 100, so onDraw caps the bar.
  punten = 100.0 / promo * static_cast<double>(points);
  // A new amount at every opening: each visit gives the next match a newly drawn opponent.
  Random& rnd = *svc().random;
  rnd.reseed();
  plus = rnd.choose(std::vector<int>(div.plus.begin(), div.plus.end()));
  opponentstrength = base + plus;
}

void MatchSeasons::launchSeasonMatch() {
  createTransition(world());
  // The value 2 for friendly marks a league match: cup tiles pass 0 and the friendly buttons 1.
  fillMatchSetup(world(), {.opponentStrength = opponentstrength,
                           .opponentMorale = kOpponentMorale,
                           .opponentFitness = kOpponentFitness,
                           .matchreward = matchreward,
                           .bigprize = 0,
                           .final = 0,
                           .friendly = 2,
                           .backroom = screen::Room3_cup11});
  world().gotoScreen(screen::Room4_team_matchprep);
}

void MatchSeasons::startNewSeason() {
  // Must come before the points are cleared: thresholdReached() still needs the old season's
  // points and threshold to choose the division.
  currentdiv = nextDivision(currentdiv, thresholdReached());
  points = won = lost = draw = 0;
  matches = 0;
  seasoncount += 1;
  Storage& st = *svc().storage;
  // Only the division and the season number are filled in; the other fields keep the record's
  // defaults.
  EliteSeason next;
  next.currentdiv = currentdiv;
  next.seasoncount = seasoncount;
  saveEliteSeason(st, next);
  send(world(), "seasons:entered:newseason");
  // Allows the popup again. Left at 1, the next finished season would show its verdict without
  // one.
  st.writeNumber(PlayerData::kSection, elite_key::ecr, 0);
  createTransition(world());
  world().create(kind::explosion, kButtonX, kButtonY);
  // The threshold, slogan and opponent in this object still belong to the old division; the panel
  // made by the restart loads the new ones.
  world().restartScreen();
}

void MatchSeasons::onTap(Point) {
  if (!shown()) return;
  // An open popup blocks the button, so a tap meant for the season-end popup cannot also start the
  // new season.
  if (world().exists(kind::eliteseasonend) || popupOpen(world())) return;
  tint = colors::pressed;
  arm(kUntint, kTintFrames);
  if (finished())
    startNewSeason();
  else
    launchSeasonMatch();
}

void MatchSeasons::onStep() { ++pulse_; }

void MatchSeasons::onTimer(int k) {
  if (k == kUntint) tint = colors::white;
}

void MatchSeasons::onDraw(Canvas& c) {
  World& w = world();
  if (shown()) {
    drawPicture(c, w, kPanel, kPanelX, kPanelY, kPanelW, kPanelH);
    // The glow of the highlight frame breathes slowly.
    const double glow = 0.65 + 0.35 * std::sin(pulse_ * 0.08);
    drawPicture(c, w, kHighlight, kPanelX, kPanelY, kPanelW, kPanelH, colors::white, glow);
    // Picture frames count from 0 and divisions from 1, so division 1 uses frame 0. The clamp
    // keeps a stored division outside the range from asking for a frame that does not exist.
    drawPicture(c, w, kBadge, kDivisionX, kDivisionNumberY, kBadgeSize, kBadgeSize, colors::white, 1,
                std::clamp(currentdiv, kTopDivision, kEntryDivision) - 1);
    drawShadowText(c, centredText("DIVISION", Font::Body24, kDivisionX, kDivisionWordY));
    drawShadowText(c, centredText(std::to_string(currentdiv), Font::Score100, kDivisionX, kDivisionNumberY));
    drawPicture(c, w, kTovik, kTovikX, kTovikY, kTovikW, kTovikH);
    fittedText(c, centredText(slogan, Font::Body19, kPanelX, kSloganY), kPanelW - 50);
    drawShadowText(c, centredText("SEASON " + std::to_string(seasoncount), Font::Title32, kPanelX, kSeasonY));
    c.rect(kBarX1 - 4, kBarY1 - 4, kBarX2 + 4, kBarY2 + 4, kBarBorder, 1, false);
    c.bar(kBarX1, kBarY1, kBarX2, kBarY2, std::min(punten, 100.0), kBarBack, kBarEmpty, kBarFull, true);
    TextDraw pts = centredText("POINTS: " + std::to_string(points), Font::Body24, kBarX1, kScoreY);
    pts.halign = HAlign::Left;
    drawShadowText(c, pts);
    const std::string goal =
        (currentdiv == kTopDivision ? "CHAMPION: " : "PROMOTION: ") + std::to_string(promo);
    TextDraw need = centredText(goal, Font::Body24, kBarX2, kScoreY);
    need.halign = HAlign::Right;
    drawShadowText(c, need);
    drawShadowText(c,
                   centredText("PLAYED: " + std::to_string(matches) + "/8", Font::Body24, kPanelX, kPlayedY));
    drawShadowText(c, centredText("WIN: " + std::to_string(won) + " / LOSE: " + std::to_string(lost) +
                                      " / DRAW: " + std::to_string(draw),
                                  Font::Body19, kPanelX, kRecordY));
    // Uses the same finished() test as onTap, so the picture always matches what a tap will do.
    drawPicture(c, w, finished() ? kAdvance : kPlay, kButtonX, kButtonY, kButtonW, kButtonH, tint);
  }
  if (finished()) {
    const bool up = thresholdReached();
    TextDraw v = centredText(up ? reached : missed, Font::Title32, kPanelX, kVerdictY);
    v.color = up ? kReachedInk : kMissedInk;
    fittedText(c, v, kPanelW - 40);
  }
}

void MatchSeasons::dumpFields(nlohmann::json& out) const {
  out["won"] = won;
  out["lost"] = lost;
  out["draw"] = draw;
  out["currentdiv"] = currentdiv;
  out["seasoncount"] = seasoncount;
  out["matches"] = matches;
  out["points"] = points;
  out["promo"] = promo;
  out["opponentstrength"] = opponentstrength;
  out["plus"] = plus;
  out["punten"] = punten;
  out["slogan"] = slogan;
  out["matchreward"] = matchreward;
  out["shown"] = shown();
}

}  // namespace tovik
