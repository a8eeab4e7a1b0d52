/*
 * Gives the shared close button the claim cards' popups and the buy button that belongs to them.
 */
#include "market/closeplayerbuyfree.h"

#include "market/kinds.h"
#include "market/transferplayerfree.h"

namespace tovik {

void ClosePlayerBuyFree::closePopups() { closeClaimPopups(world()); }

const char* ClosePlayerBuyFree::buyKind() const { return kind::buyplayerFREE; }

}  // namespace tovik
