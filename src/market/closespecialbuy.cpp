/*
 * Directs the shared close behaviour at the special cards' popups and their buy button.
 */
#include "market/closespecialbuy.h"

#include "market/kinds.h"
#include "market/transferplayerspecial.h"

namespace tovik {

void CloseSpecialBuy::closePopups() { closeSpecialPopups(world()); }

const char* CloseSpecialBuy::buyKind() const { return kind::buyspecial; }

}  // namespace tovik
