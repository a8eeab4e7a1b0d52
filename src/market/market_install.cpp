// The transfer market: offers and purchases, the refresh and its due time, the special offer.
#include "game/install.h"
#include "platform/host.h"

namespace tovik {

void installMarket(Host& host) { (void)host; }

}  // namespace tovik
