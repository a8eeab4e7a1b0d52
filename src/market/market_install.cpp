// The transfer market: offers and purchases, the refresh and its due time, the special offer.
#include <vector>

#include "game/global_keys.h"
#include "game/install.h"
#include "game/screens.h"
#include "market/buyplayer.h"
#include "market/buyspecial.h"
#include "market/closeplayerbuy.h"
#include "market/closespecialbuy.h"
#include "market/dealstamp.h"
#include "market/extratransfer.h"
#include "market/kinds.h"
#include "market/market_layout.h"
#include "market/refreshtransfermarket.h"
#include "market/speeduptransfer.h"
#include "market/transferback.h"
#include "market/transfercontroller.h"
#include "market/transferfundmin.h"
#include "market/transferfundsplus.h"
#include "market/transferplayerparent.h"
#include "market/transferplayerspecial.h"
#include "platform/host.h"
#include "platform/world.h"

namespace tovik {

namespace {
using namespace marketlayout;

void registerKinds(World& w) {
  w.registerKind<TransferController>(kind::transfercontroller);
  w.registerKind<TransferBack>(kind::transferback);
  w.registerKind<TransferPlayerParent>(kind::transferplayerPARENT);
  for (int k = 1; k <= TransferController::kSlots; ++k)
    w.registerKind<TransferPlayerParent>(kind::transferplayer[k - 1], kind::transferplayerPARENT,
                                         [k](TransferPlayerParent& c) { c.slotNumber = k; });
  w.registerKind<ClosePlayerBuy>(kind::closeplayerbuy);
  w.registerKind<BuyPlayer>(kind::buyplayer);
  w.registerKind<TransferFundMin>(kind::transferfundmin);
  w.registerKind<TransferFundsPlus>(kind::transferfundsplus);
  w.registerKind<RefreshTransferMarket>(kind::refreshtransfermarket);
  w.registerKind<SpeedUpTransfer>(kind::speeduptransfer);
  w.registerKind<ExtraTransfer>(kind::extratransfer);
  w.registerKind<TransferPlayerSpecial>(kind::transferplayerSpecial);
  w.registerKind<TransferPlayerSpecial>(kind::transferplayerSpecial2, kind::transferplayerSpecial,
                                        [](TransferPlayerSpecial& c) { c.playernumber = 204; });
  w.registerKind<CloseSpecialBuy>(kind::closespecialbuy);
  w.registerKind<BuySpecial>(kind::buyspecial);
  w.registerKind<DealStamp>(kind::dealstamp);
}
}  // namespace

void installMarket(Host& host) {
  World& w = host.world();
  registerKinds(w);
  // The controller comes before the offer slots it fills and the refresh button that asks it to;
  // the speed-up button takes the refresh's state when it is made.
  std::vector<Placed> placed = {{kind::transferback, kStallX, kStallY, {}},
                                {kind::transfercontroller, 0, 0, {}}};
  for (int k = 1; k <= TransferController::kSlots; ++k)
    placed.push_back({kind::transferplayer[k - 1], kCardX[k - 1], kCardY, {}});
  placed.push_back({kind::refreshtransfermarket, kRefreshX, kRefreshY, {}});
  placed.push_back({kind::speeduptransfer, kSpeedUpX, kSpeedUpY, {}});
  placed.push_back({kind::transferplayerSpecial, kSpecialX[0], kSpecialY, {}});
  placed.push_back({kind::transferplayerSpecial2, kSpecialX[1], kSpecialY, {}});
  placed.push_back({kind::extratransfer, 0, 0, {}});
  w.extendScreen(screen::Room5_transfermarket, std::move(placed), [](World& world) {
    if (world.globals().integer(global::dev) != 1) return;
    for (const char* k : {kind::transferfundmin, kind::transferfundsplus}) {
      Component* b = world.create(k, k == kind::transferfundmin ? kFundMinX : kFundPlusX, kFundY);
      if (b) b->xscale = b->yscale = kFundScale;
    }
  });
}

}  // namespace tovik
