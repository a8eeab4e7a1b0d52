// The reminder schedule comes back from the save folder as outside bytes: never a crash, never
// past its limits, and what it accepts is written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/notifications.h"

using tovik::FileNotifications;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  auto items = FileNotifications::parseSchedule(bytes);
  if (!items) return 0;
  if (items->size() > FileNotifications::kMaxEntries) std::abort();
  auto again = FileNotifications::parseSchedule(FileNotifications::encodeSchedule(*items));
  if (!again || *again != *items) std::abort();
  return 0;
}
