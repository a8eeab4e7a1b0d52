#include "squad/sellplayer.h"

#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/header/managerbutton.h"
#include "shell/effects/toast.h"
#include "squad/kinds.h"
#include "squad/playercard.h"
#include "squad/popup_button.h"
#include "squad/squad_layout.h"

namespace tovik {

using namespace squadlayout;

void SellPlayer::onCreate() {
  depth = kPopupButtonDepth;
  hitBox = Box{-kPopupButtonW / 2, -kPopupButtonH / 2, kPopupButtonW / 2, kPopupButtonH / 2};
}

void SellPlayer::onDraw(Canvas& c) { drawPopupButton(c, *this, "spr_button", "SELL"); }

void SellPlayer::onTap(Point) { sellPlayer(); }

void SellPlayer::sellPlayer() {
  World& w = world();
  if (PlayerCard* card = openCard(w)) card->emptyForSale();
  w.resumeAll();
  PlayerData* pd = profile(w);
  if (pd) {
    pd->funds += value;
    // The squad is one smaller from now on, not only once the save has recounted it, so a quick
    // second sale cannot take it below eleven.
    ++pd->emptyspots;
  }
  rebuildTeamStrength(w);
  if (pd) pd->arm(PlayerData::kSaveLineup, kSaveDelay);
  raiseToast(w, "DONE DEAL", "AND HERE WE GO", "transfer");
  w.create(kind::money);
  if (Storage* st = svc().storage) st->writeNumber(PlayerData::kSection, "tutorial2", 1);
  w.removeAll(kind::managerbutton);
  createHeader(w);
  w.removeAll(kind::closeplayercard);
  destroy();
}

}  // namespace tovik
