#include "game/install.h"

namespace tovik {
void installSquad(Host&) {}
}  // namespace tovik
