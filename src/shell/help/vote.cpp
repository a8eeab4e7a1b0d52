/*
 * Draws one vote button and, on a tap, stores the vote at once and leaves the rest to two timers:
 * first the analytics event, then the thanks and the restart of the screen. The stored flag ties
 * the buttons together, as each reads it when created and again when tapped.
 */
#include "shell/help/vote.h"

#include <nlohmann/json.hpp>

#include "competitions/tournamentgui.h"
#include "platform/analytics.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/effects/toast.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

namespace {
constexpr double kW = 250, kH = 72;
constexpr double kHeadingAbove = 47;
constexpr double kHeadingX = 950;  // over the middle button
// The label stands right of the option's icon at the picture's left end.
constexpr double kLabelDx = 38, kLabelRoom = 158;

double storedVote(const Storage& st) { return st.readNumber(PlayerData::kSection, Vote::kVotedKey, 0); }
}  // namespace

void Vote::onCreate() {
  depth = -10;
  hitBox = Box{-kW / 2, -kH / 2, kW / 2, kH / 2};
  const PlayerData* pd = profile(world());
  const std::int64_t level = pd ? pd->managerlevel : 0;
  // Without a profile the level counts as 0, so the button goes just as it does below the voting
  // level or after a stored vote.
  if (level < cupselectlayout::kVoteLevel || !approxEq(storedVote(*svc().storage), 0)) destroy();
}

void Vote::onTap(Point) { castVote(); }

void Vote::castVote() {
  Storage& st = *svc().storage;
  // One vote: a tap on another button before the screen opens again counts for nothing.
  if (!cast && !approxEq(storedVote(st), 0)) return;
  cast = true;
  // Written before the timers run out, so the restarted screen finds the vote and its buttons
  // remove themselves.
  st.writeNumber(PlayerData::kSection, kVotedKey, 1);
  arm(kSendVote, 1);
  arm(kThanks, 2);
}

void Vote::onTimer(int k) {
  World& w = world();
  if (k == kSendVote) {
    if (Analytics* a = svc().analytics) a->event(event);
  } else if (k == kThanks) {
    createTransition(w);
    raiseToast(w, "Thanks for voting.", "Really appreciate it!");
    w.restartScreen();
  }
}

void Vote::onDraw(Canvas& c) {
  World& w = world();
  drawPicture(c, w, "spr_vote_button", x, y, kW, kH, tint, 1, icon);
  TextDraw t = centredText(label, Font::Body19, x + kLabelDx, y - 3);
  fitText(c, t, kLabelRoom);
  drawShadowText(c, t);
  // A row at y 650 puts the heading at 603; its x is absolute because the button that draws it
  // stands off the middle.
  if (!heading.empty()) drawShadowText(c, centredText(heading, Font::Body19, kHeadingX, y - kHeadingAbove));
}

void Vote::dumpFields(nlohmann::json& out) const {
  out["event"] = event;
  out["label"] = label;
}

}  // namespace tovik
