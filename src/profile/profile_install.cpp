#include "game/install.h"

namespace tovik {
void installProfile(Host&) {}
}  // namespace tovik
