// The claim screen with its cards and claim popup, and the rewards popup after a won match.
#include <vector>

#include "game/install.h"
#include "game/screens.h"
#include "market/buyplayerfree.h"
#include "market/claim_layout.h"
#include "market/claimcontroller.h"
#include "market/claimpoint.h"
#include "market/closeplayerbuyfree.h"
#include "market/kinds.h"
#include "market/rewards.h"
#include "market/transferplayerfree.h"
#include "platform/host.h"
#include "platform/world.h"
#include "shell/header/managerbutton.h"
#include "shell/navigation/backtoprev.h"
#include "shell/navigation/nav_common.h"

namespace tovik {

namespace {

void registerKinds(World& w) {
  w.registerKind<ClaimController>(kind::claimcontroller);
  w.registerKind<ClaimPoint>(kind::claimpoint);
  w.registerKind<TransferPlayerFree>(kind::transferplayerFREE);
  const struct {
    const char* kind;
    int number;
  } cards[] = {{kind::transferplayer204, 204}, {kind::transferplayer205, 205}, {kind::transferplayer206, 206}};
  for (const auto& card : cards)
    w.registerKind<TransferPlayerFree>(card.kind, kind::transferplayerFREE,
                                       [n = card.number](TransferPlayerFree& c) { c.playernumber = n; });
  w.registerKind<ClosePlayerBuyFree>(kind::closeplayerbuyFREE);
  w.registerKind<BuyPlayerFree>(kind::buyplayerFREE);
  // The claim screen's way back leads home, wherever the screen was entered from.
  w.registerKind<BackToPrev>(kind::closeclaimplayer, kind::backtoprev,
                             [](BackToPrev& b) { b.target = screen::Room2_mainmenu; });
  w.registerKind<Rewards>(kind::rewards);
}

}  // namespace

void installClaims(Host& host) {
  World& w = host.world();
  registerKinds(w);
  using namespace claimlayout;
  // The market's controller comes first (the popups read its room in the squad), the marker before
  // the claim controller, whose cards take the marker away once they reach its place.
  std::vector<Placed> placed = {{kind::roombackground, 0, 0, {}},
                                {kind::only1menu, 0, 0, {}},
                                {kind::transfercontroller, 0, 0, {}},
                                {kind::claimpoint, kPointX, kPointY, {}},
                                {kind::claimcontroller, 0, 0, {}},
                                {kind::closeclaimplayer, navlayout::kBackX, navlayout::kBackY, {}}};
  w.registerScreen({screen::Room6_claimplayerX, std::move(placed), [](World& world) { createHeader(world); }});
}

}  // namespace tovik
