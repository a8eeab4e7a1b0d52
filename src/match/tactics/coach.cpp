/*
 * Opens the team talk and shows whether one was given. The global talk flag drives both the lock
 * and the picture; this class only reads it, and Teamtalk sets it when a talk finishes.
 */
#include "match/tactics/coach.h"

#include "game/global_keys.h"
#include "game/screens.h"
#include "match/kinds.h"
#include "match/managing_draw.h"
#include "match/managing_layout.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

using namespace managinglayout;

namespace {
constexpr double kPictureDy = -8, kPictureSize = 68;
}  // namespace

void Coach::onCreate() {
  depth = kToolDepth;
  hitBox = Box{-kToolW / 2, -kToolH / 2, kToolW / 2, kToolH / 2};
}

void Coach::onTap(Point) {
  World& w = world();
  // A popup or a talk already given makes the tap do nothing, so neither a second panel nor the
  // settings mark can follow from it.
  if (popupOpen(w) || g().num(global::talk) != 0) return;
  w.create(kind::teamtalk, kTalkX, kTalkY);
  if (w.currentScreen() == screen::Room4_team_matchprep)
    if (Storage* s = svc().storage) s->writeNumber(PlayerData::kSection, profile_key::talk, 1);
}

void Coach::onDraw(Canvas& c) {
  World& w = world();
  drawPicture(c, w, "spr_tool_plate", x, y, kToolW, kToolH);
  const int given = g().num(global::talk) != 0 ? 1 : 0;
  drawPicture(c, w, "spr_coach", x, y + kPictureDy, kPictureSize, kPictureSize, colors::white, 1, given);
  // Without a profile the bar is drawn for morale 0.
  const PlayerData* pd = profile(w);
  drawToolBar(c, x, y, pd ? pd->morale : 0);
}

}  // namespace tovik
