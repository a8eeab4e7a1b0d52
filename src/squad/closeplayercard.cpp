/*
 * Closes the card popup in two stages: a tap undoes the popup and raises the line-up refresh flag,
 * then a short timer lowers the flag and removes this button.
 */
#include "squad/closeplayercard.h"

#include "game/global_keys.h"
#include "platform/world.h"
#include "squad/kinds.h"
#include "squad/playercard.h"
#include "squad/popup_button.h"
#include "squad/squad_layout.h"

namespace tovik {

using namespace squadlayout;

void ClosePlayerCard::onCreate() {
  depth = kPopupButtonDepth;
  hitBox = Box{-kPopupButtonW / 2, -kPopupButtonH / 2, kPopupButtonW / 2, kPopupButtonH / 2};
}

void ClosePlayerCard::onDraw(Canvas& c) { drawPopupButton(c, *this, "spr_button_small", "CLOSE"); }

void ClosePlayerCard::onTap(Point) { closePlayerPopup(); }

void ClosePlayerCard::closePlayerPopup() {
  World& w = world();
  if (PlayerCard* card = openCard(w)) card->closePopup();
  w.resumeAll();
  // While this is set, a card's onStep puts it back on its slot's place, provided its popup flag
  // is already cleared.
  g().set(global::refreshlineup, 1);
  w.removeAll(kind::sellplayer);
  arm(kFinish, 1);
}

void ClosePlayerCard::onTimer(int k) {
  if (k != kFinish) return;
  g().set(global::refreshlineup, 0);
  destroy();
}

}  // namespace tovik
