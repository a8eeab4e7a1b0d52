#include "market/market_popup.h"

#include "market/kinds.h"
#include "market/market_layout.h"
#include "market/transfercontroller.h"
#include "platform/world.h"
#include "profile/player_data.h"

namespace tovik {

bool openCardPopup(Component& card, Point& home, Point at, const char* closeKind, Point closeAt) {
  World& w = card.world();
  home = {card.x, card.y};
  card.x = at.x;
  card.y = at.y;
  card.depth = marketlayout::kPopupDepth;
  w.suspendAllExcept(&card);
  w.resumeKinds({kind::transfercontroller, kind::soundcontrol});
  w.create(closeKind, closeAt.x, closeAt.y);
  return roomInSquad(w) && fundsNow(w) >= 1;
}

void closeCardPopup(Component& card, const Point& home) {
  card.x = home.x;
  card.y = home.y;
  card.depth = marketlayout::kCardDepth;
}

std::int64_t fundsNow(World& w) {
  PlayerData* pd = profile(w);
  return pd ? pd->funds : 0;
}

bool roomInSquad(World& w) {
  PlayerData* pd = profile(w);
  return pd && highestEmptySlot(*pd) != "0";
}

}  // namespace tovik
