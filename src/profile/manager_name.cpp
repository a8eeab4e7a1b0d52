#include "profile/manager_name.h"

#include "platform/utf8.h"

namespace tovik {

namespace {
bool blankChar(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
}  // namespace

std::string cleanManagerName(const std::string& typed) {
  std::string name = utf8Left(utf8Clean(typed), kManagerNameMax);
  std::size_t end = name.size();
  while (end > 0 && blankChar(name[end - 1])) --end;
  if (end == 0) return name;  // blanks only (or nothing): kept as typed
  return name.substr(0, end);
}

}  // namespace tovik
