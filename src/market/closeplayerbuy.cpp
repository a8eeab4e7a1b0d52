/*
 * Tells the shared close button which popups to shut and which buy button goes with them.
 */
#include "market/closeplayerbuy.h"

#include "market/kinds.h"
#include "market/transferplayerparent.h"

namespace tovik {

void ClosePlayerBuy::closePopups() { closeOfferPopups(world()); }

const char* ClosePlayerBuy::buyKind() const { return kind::buyplayer; }

}  // namespace tovik
