/*
 * Provides a createHeader that creates nothing and returns null for any world.
 */
#include "shell/header.h"

namespace tovik {
Component* createHeader(World&) { return nullptr; }
}  // namespace tovik
