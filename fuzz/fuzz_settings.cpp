// The settings text (and the configuration file read the same way) in both of its modes: never a
// crash, and what is written back reads as the same document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (bool bareAsText : {false, true}) {
    tovik::IniDoc doc = tovik::IniDoc::parse(text, bareAsText);
    const std::string written = doc.serialize();
    tovik::IniDoc again = tovik::IniDoc::parse(written, bareAsText);
    if (!(again == doc)) std::abort();
    if (again.serialize() != written) std::abort();
  }
  return 0;
}
