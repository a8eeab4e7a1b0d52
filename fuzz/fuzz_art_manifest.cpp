// The art manifest is data, and data may be wrong: never a crash, and every entry it keeps is one
// the drawing code can use as it is (sizes, frames and files that agree, files inside the folder).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/art.h"

namespace {

bool inside(const std::string& file) {
  const std::filesystem::path p(file);
  if (file.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const tovik::SpriteInfo& s : tovik::ArtLibrary::parseManifest(text)) {
    if (s.name.empty() || s.group.empty()) std::abort();
    if (s.width < 1 || s.height < 1 || s.width > 100000 || s.height > 100000) std::abort();
    if (s.frames < 1 || s.frames > 1000 || s.files.empty()) std::abort();
    if (s.strip ? s.files.size() != 1
                : !(s.files.size() == 1 && s.frames == 1) && static_cast<int>(s.files.size()) != s.frames)
      std::abort();
    for (const auto& f : s.files)
      if (!inside(f)) std::abort();
  }
  return 0;
}
