#include "squad/sellplayer.h"

#include <optional>
#include <string>

#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"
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

// The sale is in the club record and on disk at once, the emptied slot and the funds in one write.
// The line-up save that follows comes 5 frames later and finds no places on a screen left at once
// (the header's funds area and the back button leave without one); a later save of the whole club
// must then not store the money with the player still in the squad, nor a kill lose the one
// without the other.
void SellPlayer::storeSale(PlayerData& pd, std::int64_t sold) {
  if (sold == 0) return;
  for (int n = 1; n <= PlayerData::kSlots; ++n) {
    auto& slot = pd.pnumber[static_cast<std::size_t>(n)];
    if (slot == sold) {
      slot = 0;
      break;
    }
  }
  Storage* st = svc().storage;
  const std::optional<ValueMap> stored = st ? st->loadMap(PlayerData::kFile) : std::nullopt;
  if (!stored) return;
  ValueMap changes;
  for (int n = 1; n <= PlayerData::kSlots && changes.empty(); ++n) {
    auto it = stored->find(profile_key::slot(n));
    if (it != stored->end() && it->second.integer() == sold) changes[it->first] = Value(0);
  }
  if (changes.empty()) return;
  auto funds = stored->find(profile_key::funds);
  changes[profile_key::funds] = Value((funds != stored->end() ? funds->second.integer() : pd.funds - value) + value);
  pd.saveKeys(changes);
}

void SellPlayer::sellPlayer() {
  World& w = world();
  std::int64_t sold = 0;
  if (PlayerCard* card = openCard(w)) {
    sold = card->playernumber;
    card->emptyForSale();
  }
  w.resumeAll();
  PlayerData* pd = profile(w);
  if (pd) {
    pd->funds += value;
    // The squad is one smaller from now on, not only once the save has recounted it, so a quick
    // second sale cannot take it below eleven.
    ++pd->emptyspots;
    storeSale(*pd, sold);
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
