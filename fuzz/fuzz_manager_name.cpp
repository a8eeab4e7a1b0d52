// The typed manager name, cleaned for storing: whatever was typed, what is stored is text the
// header can show (UTF-8 without control characters), at most 18 characters, and cleaning it
// again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/utf8.h"
#include "profile/manager_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string typed(reinterpret_cast<const char*>(data), size);
  const std::string name = tovik::cleanManagerName(typed);
  if (tovik::utf8Length(name) > tovik::kManagerNameMax) std::abort();
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) std::abort();
  if (tovik::cleanManagerName(name) != name) std::abort();
  // Trailing blanks go, unless blanks are all there is.
  if (name.find_first_not_of(' ') != std::string::npos && name.back() == ' ') std::abort();
  return 0;
}
