// The settings file as it comes back from disk, and the configuration file read the same way:
// never a crash; the check line lets through only what it was put over (or a file from before
// it, as it is); and the text in both of its modes writes back as the same document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  using tovik::IniDoc;
  using tovik::Storage;

  // As the file's bytes: what passes the check is the file itself (from before the check line) or
  // the rest after its check line.
  if (auto text = Storage::unsealSettings(bytes)) {
    if (*text != bytes && (bytes.rfind("; check ", 0) != 0 || !bytes.ends_with("\n" + *text))) std::abort();
  }
  // As the text a write seals: it comes back unchanged, and reads as the same INI document with
  // the check line as without it.
  const std::string sealed = Storage::sealSettings(bytes);
  auto back = Storage::unsealSettings(sealed);
  if (!back || *back != bytes) std::abort();

  for (bool bareAsText : {false, true}) {
    IniDoc doc = IniDoc::parse(bytes, bareAsText);
    if (!(IniDoc::parse(sealed, bareAsText) == doc)) std::abort();
    const std::string written = doc.serialize();
    IniDoc again = IniDoc::parse(written, bareAsText);
    if (!(again == doc)) std::abort();
    if (again.serialize() != written) std::abort();
  }
  return 0;
}
