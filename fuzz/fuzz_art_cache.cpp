// Files of the disk cache of pictures: whatever the bytes, a read is a miss or a whole picture of
// the size its header gives, and a picture read back packs to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/art_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The key the file claims, so that the rest of it is read too.
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8 && 8 + i < size; ++i) key |= std::uint64_t(data[8 + i]) << (8 * i);
  auto p = tovik::artcache::decode(bytes, key);
  if (!p) return 0;
  if (p->w < 1 || p->h < 1 || p->pixels.size() != static_cast<std::size_t>(p->w) * p->h) std::abort();
  const std::string again = tovik::artcache::encode(key, p->w, p->h, p->opaque, p->pixels.data(), p->w);
  auto q = tovik::artcache::decode(again, key);
  if (!q || q->pixels != p->pixels || q->opaque != p->opaque) std::abort();
  return 0;
}
