#include "squad/formationbutton.h"

#include <vector>

#include "game/global_keys.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/navigation/nav_common.h"
#include "squad/kinds.h"
#include "squad/playercard.h"
#include "squad/position.h"
#include "squad/squad_layout.h"
#include "ui/draw.h"

namespace tovik {

using namespace squadlayout;

void FormationButton::onCreate() {
  depth = 0;
  Point spot = formationButtonSpot(formationnumber);
  x = spot.x;
  y = spot.y;
  hitBox = Box{-kFormationButtonW / 2, -kFormationButtonH / 2, kFormationButtonW / 2, kFormationButtonH / 2};
  // The places take the saved formation before their cards appear.
  if (PlayerData* pd = profile(world()); pd && pd->formation == formationnumber) arm(kLayout, 1);
  g().set(global::refreshlineup, 1);
  arm(kEndRefresh, 2);
}

void FormationButton::layout() {
  World& w = world();
  if (PlayerData* pd = profile(w)) pd->formation = formationnumber;
  const std::vector<PlayerCard*> cards = w.all<PlayerCard>();
  for (int slot = 2; slot <= kLineup; ++slot) {
    if (Position* place = placeOfSlot(w, slot)) {
      Point spot = formationSpot(formationnumber, slot);
      place->x = spot.x;
      place->y = spot.y;
      // The slot's card goes with its place at once. Left to the refresh flag alone it could stay
      // behind: the refresh of a formation tapped a moment before may end in this very frame, and
      // a card that stands off its place hands its player to the wrong place at the next drop.
      for (PlayerCard* card : cards)
        if (card->number == slot && !card->following && !card->popup) {
          card->x = card->backto_x = spot.x;
          card->y = card->backto_y = spot.y;
        }
    }
  }
}

void FormationButton::onTimer(int k) {
  switch (k) {
    case kLayout: layout(); break;
    case kEndRefresh: g().set(global::refreshlineup, 0); break;
    default: break;
  }
}

void FormationButton::onTap(Point) {
  World& w = world();
  if (popupOpen(w)) return;
  g().set(global::refreshlineup, 1);
  if (Storage* st = svc().storage) st->writeNumber(PlayerData::kSection, "tutorial3", 1);
  PlayerData* pd = profile(w);
  if (pd) {
    // The published strength stays as it was until the cards have counted themselves again.
    pd->teamtotal = 0;
    pd->teamtotal2 = 0;
  }
  arm(kLayout, 1);
  if (pd) pd->arm(PlayerData::kSaveLineup, 2);
  w.armAll(kind::playercard, PlayerCard::kRateCard, 3);
  w.armAll(kind::playercard16, PlayerCard::kPublishTeamStrength, 4);
  arm(kEndRefresh, 4);
}

void FormationButton::onDraw(Canvas& c) {
  PlayerData* pd = profile(world());
  bool chosen = pd && pd->formation == formationnumber;
  drawPicture(c, world(), "spr_button_small", x, y, kFormationButtonW, kFormationButtonH,
              chosen ? Color::rgb(127, 127, 255) : colors::white);
  TextDraw t = centredText(formationname, Font::Body19, x, y - 3);
  drawShadowText(c, t, 0, 3);
}

}  // namespace tovik
