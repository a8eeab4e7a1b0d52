/*
 * Reads the task flags and the claimed flag from storage once, on creation, and draws the
 * checklist or the career statistics from that snapshot; a flag written later shows when the panel
 * is next created. The cash-in button copies its state from this panel's fields, so they must be
 * filled before it is created. In the other direction, drawing looks up the notice panel on each
 * frame to choose the backing painted for it.
 */
#include "shell/home/homeui.h"

#include <nlohmann/json.hpp>

#include "match/kinds.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/home/home_layout.h"
#include "shell/home/noticepanel.h"
#include "ui/draw.h"

namespace tovik {

// A task's place here is its row on the panel and its index in done and status. The blanks end up
// in the stored status text only; drawing strips them.
const std::array<FirstTask, kFirstTasks> kTasks = {{
    {"CHOOSE YOUR MANAGER NAME  ", "tutorial1", 0},
    {"SELL ONE PLAYER  ", "tutorial2", 19},
    {"CHANGE YOUR FORMATION  ", "tutorial3", 6},
    {"HOLD YOUR FIRST TEAM TALK  ", "tutorial4", 2},
    {"PLAY A TOURNAMENT MATCH  ", "tutorial5", 3},
}};

namespace {
using namespace homelayout;

constexpr Color kPromise = Color::rgb(204, 204, 0);
constexpr Color kFigure = Color::rgb(0, 148, 209);

// A task's key counts as done only at 1, the one value the game writes for it.
bool storedFlag(const Storage& st, const char* key) {
  // An absent key reads as 0, so its task is still to do; a stored 2 does not count as done
  // either.
  return roundToInt(st.readNumber(PlayerData::kSection, key, 0)) == 1;
}

std::string withoutLeadingBlanks(const std::string& s) {
  // Text of blanks alone gives an empty string; passing npos on to substr would throw.
  const std::size_t at = s.find_first_not_of(' ');
  return at == std::string::npos ? "" : s.substr(at);
}
}  // namespace

void HomeUI::onCreate() {
  depth = 70;  // behind the cards and buttons of the home screen
  World& w = world();
  PlayerData* pd = profile(w);
  // Derived afresh from the results, so 10 won, 3 drawn and 4 lost show as 17 played.
  if (pd) pd->totalplayed = pd->draws + pd->won + pd->lost;
  const Storage& st = *svc().storage;
  donecount = 0;
  for (int i = 0; i < kFirstTasks; ++i) {
    const auto n = static_cast<std::size_t>(i);
    done[n] = storedFlag(st, kTasks[n].key);
    // An unfinished "SELL ONE PLAYER" gets 19 blanks followed by "TO DO".
    status[n] = std::string(static_cast<std::size_t>(kTasks[n].blanks), ' ') + (done[n] ? kDone : kToDo);
    donecount += done[n] ? 1 : 0;
  }
  claimed = storedFlag(st, kTasksClaimedKey);
  // The call finds the panel through the world and tests its claimed field, so that is read first;
  // the initial false would take the rating away after the bonus too.
  hideSquadRating(w);
}

// Static because the home screen's setup calls it as well, with only the world at hand. Without a
// panel, or once the bonus is claimed, it removes nothing.
void HomeUI::hideSquadRating(World& w) {
  const HomeUI* ui = w.first<HomeUI>();
  if (ui && !ui->claimed && w.kindExists(kind::teamrating)) w.removeAll(kind::teamrating);
}

void HomeUI::onDraw(Canvas& c) {
  World& w = world();
  drawStretched(c, w, "spr_home_frame", kFrameX, kFrameY, kFrameW, kFrameH);
  drawPicture(c, w, claimed ? "spr_home_stats" : "spr_home_checklist", kPanelX, kPanelY, kPanelW, kPanelH);
  const NoticePanel* notice = w.first<NoticePanel>();
  const bool claims = notice && notice->claimable;
  // Without a notice panel the tips backing is drawn.
  drawPicture(c, w, claims ? "spr_notice_claim" : "spr_notice_tips", kNoticeX, kNoticeY, kNoticeW, kNoticeH);
  if (claimed)
    drawStatistics(c);
  else
    drawChecklist(c);
}

void HomeUI::drawChecklist(Canvas& c) {
  World& w = world();
  drawShadowText(c, centredText("YOUR FIRST TASKS", Font::Body24, kRowX, kHeadingY));
  for (int i = 0; i < kFirstTasks; ++i) {
    const auto n = static_cast<std::size_t>(i);
    // The rows run from y 308 to 308 + 4 * 35 = 448, which leaves the promise at 494 clear below
    // them.
    const double y = kFirstRowY + kRowStep * i;
    // Row and tick pictures share the frame order: 0 to do, 1 done.
    const int look = done[n] ? 1 : 0;
    drawPicture(c, w, "spr_home_row", kRowX, y, kRowW, kRowH, colors::white, 1, look);
    drawPicture(c, w, "spr_home_tick", kTickX, y, 30, 30, colors::white, 1, look);
    TextDraw line = centredText(kTasks[n].line, Font::Body19, kLineX, y);
    line.halign = HAlign::Left;
    drawShadowText(c, line);
    // The statuses stand in a column of their own, whatever the width of the lines before them.
    TextDraw state = centredText(withoutLeadingBlanks(status[n]), Font::Body19, kStatusX, y);
    state.halign = HAlign::Left;
    drawShadowText(c, state);
  }
  TextDraw promise = centredText("BANK AN EASY 50 MILLION!", Font::Body24, kRowX, kBankY);
  promise.color = kPromise;
  drawShadowText(c, promise);
}

void HomeUI::drawStatistics(Canvas& c) {
  drawShadowText(c, centredText("CAREER STATISTICS", Font::Body24, kPanelX, kHeadingY));
  const PlayerData* pd = profile(world());
  // Without a profile the panel shows its heading and no figures.
  if (!pd) return;
  struct Figure {
    double x;
    int row;
    const char* label;
    std::string value;
  };
  const Figure figures[] = {
      {kStatMiddleX, 0, "MATCHES PLAYED", std::to_string(pd->totalplayed)},
      {kStatRightX, 0, "SQUAD VALUE", std::to_string(pd->squadvalue / 1000000) + "M"},
      {kStatLeftX, 1, "WON", std::to_string(pd->won)},
      {kStatMiddleX, 1, "DRAWN", std::to_string(pd->draws)},
      {kStatRightX, 1, "LOST", std::to_string(pd->lost)},
      {kStatLeftX, 2, "GOALS FOR", std::to_string(pd->gf)},
      {kStatLeftInnerX, 2, "PENS WON", std::to_string(pd->wnp)},
      {kStatRightInnerX, 2, "PENS LOST", std::to_string(pd->lnp)},
      {kStatRightX, 2, "GOALS AGAINST", std::to_string(pd->ga)},
  };
  for (const Figure& f : figures) {
    // The shift is 738 - 650 = 88, so the middle column moves from 650 to 738 and the left one
    // from 448 to 536. In the top row the numbers stand at 325 and their labels at 297.
    const double x = f.x + kStatsShift, y = kStatsRowY[f.row];
    drawShadowText(c, centredText(f.label, Font::Small14, x, y - kStatLabelAbove));
    TextDraw value = centredText(f.value, Font::Body24, x, y);
    value.color = kFigure;
    c.text(value);
  }
}

void HomeUI::dumpFields(nlohmann::json& out) const {
  // The keys count from 1 while the array counts from 0: status[0] goes out as "status1", its
  // leading blanks included.
  for (int i = 0; i < kFirstTasks; ++i)
    out["status" + std::to_string(i + 1)] = status[static_cast<std::size_t>(i)];
  out["donecount"] = donecount;
  out["claimed"] = claimed;
  out["helptext"] = helptext;
}

}  // namespace tovik
