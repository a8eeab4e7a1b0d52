/*
 * Ignores its arguments and returns null, so callers must not dereference the result.
 */
#include "shell/toast.h"

namespace tovik {
Component* raiseToast(World&, const std::string&, const std::string&, const std::string&) { return nullptr; }
}  // namespace tovik
