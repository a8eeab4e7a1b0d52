#include "game/install.h"

namespace tovik {
void installNavigation(Host&) {}
}  // namespace tovik
