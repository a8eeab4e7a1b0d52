#include "game/install.h"

namespace tovik {
void installShell(Host&) {}
}  // namespace tovik
