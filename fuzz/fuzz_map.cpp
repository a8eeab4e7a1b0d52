// Map files come back from disk as outside bytes: the reader must never crash on them, and what
// it accepts must save and load back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/storage.h"

namespace {

void checkRoundTrip(const tovik::ValueMap& map) {
  auto again = tovik::Storage::decodeMap(tovik::Storage::encodeMap(map));
  if (!again || *again != map) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // As the whole file, header included.
  if (auto map = tovik::Storage::decodeMap(bytes)) checkRoundTrip(*map);
  // As a body behind a right header, so the JSON reader itself is reached.
  if (auto map = tovik::Storage::decodeMap(tovik::Storage::sealMapBody(bytes))) checkRoundTrip(*map);
  return 0;
}
