/*
 * Turns a JSON manifest into a table of checked sprite descriptions and hands out their SVG text
 * on demand. Loading replaces the table and the data source. Lookups try the manifest first, then
 * generated sprites already described, then the generators in the order they were added, and keep
 * the description they get. The SVG text itself is not kept, but read or generated again at each
 * request.
 */
#include "platform/art.h"

#include <nlohmann/json.hpp>

namespace tovik {

namespace {

// A missing key is accepted and leaves `out` at the caller's default; only a value that is no
// number fails.
template <class T>
bool readNumber(const nlohmann::json& e, const char* key, T& out) {
  auto it = e.find(key);
  if (it == e.end()) return true;
  if (!it->is_number()) return false;
  out = it->get<T>();
  return true;
}

// One manifest entry, or nothing when it is unusable.
std::optional<SpriteInfo> parseEntry(const nlohmann::json& e) {
  if (!e.is_object()) return std::nullopt;
  SpriteInfo info;
  auto name = e.find("name");
  if (name == e.end() || !name->is_string() || name->get<std::string>().empty()) return std::nullopt;
  info.name = name->get<std::string>();

  double width = 0, height = 0;
  if (!readNumber(e, "width", width) || !readNumber(e, "height", height)) return std::nullopt;
  // Tested as double before the cast, since converting a number outside int's range is undefined.
  // The default 0 fails too, which makes both sizes compulsory; 64.9 passes and becomes 64.
  if (!(width >= 1 && height >= 1 && width <= 100000 && height <= 100000)) return std::nullopt;
  info.width = static_cast<int>(width);
  info.height = static_cast<int>(height);
  // The centre is the default, 32.5 for a width of 65, until the entry gives its own origin.
  info.originX = info.width / 2.0;
  info.originY = info.height / 2.0;
  if (!readNumber(e, "originX", info.originX) || !readNumber(e, "originY", info.originY)) return std::nullopt;

  double frames = 1;
  if (!readNumber(e, "frames", frames) || !(frames >= 1 && frames <= 1000)) return std::nullopt;
  info.frames = static_cast<int>(frames);

  if (auto s = e.find("strip"); s != e.end()) {
    if (!s->is_boolean()) return std::nullopt;
    info.strip = s->get<bool>();
  }
  info.group = "menu";
  if (auto g = e.find("group"); g != e.end()) {
    if (!g->is_string() || g->get<std::string>().empty()) return std::nullopt;
    info.group = g->get<std::string>();
  }

  // When both keys are present `file` wins and `files` is not looked at.
  if (auto f = e.find("file"); f != e.end()) {
    if (!f->is_string()) return std::nullopt;
    info.files.push_back(f->get<std::string>());
  } else if (auto fs = e.find("files"); fs != e.end()) {
    if (!fs->is_array()) return std::nullopt;
    for (const auto& one : *fs) {
      if (!one.is_string()) return std::nullopt;
      info.files.push_back(one.get<std::string>());
    }
  }
  if (info.files.empty()) return std::nullopt;
  // Art files must stay inside the art folder: a manifest is data, and data may be wrong.
  for (const auto& file : info.files)
    if (!DataFiles::validPath(file)) return std::nullopt;

  // A strip is one file holding every frame; otherwise a single file is a single picture, or
  // there is one file per frame.
  if (info.strip) {
    if (info.files.size() != 1) return std::nullopt;
  } else if (info.files.size() == 1 && info.frames == 1) {
  } else if (static_cast<int>(info.files.size()) != info.frames) {
    // One file for 4 frames without `strip` ends here.
    return std::nullopt;
  }
  return info;
}

}  // namespace

std::vector<SpriteInfo> ArtLibrary::parseManifest(const std::string& text) {
  std::vector<SpriteInfo> out;
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return out;
  auto list = doc.find("sprites");
  if (list == doc.end() || !list->is_array()) return out;

  // A broken entry costs that one sprite, not the whole library.
  for (const auto& entry : *list)
    if (auto info = parseEntry(entry)) out.push_back(std::move(*info));
  return out;
}

bool ArtLibrary::load(const std::filesystem::path& artFolder) {
  auto own = std::make_unique<FolderDataFiles>(artFolder);
  bool ok = load(*own, "");
  // Stored only after loading, because the inner load resets ownData_; stored earlier, the source
  // would be destroyed and data_ left dangling. Moving the pointer does not move the object, so
  // data_ stays valid.
  ownData_ = std::move(own);
  return ok;
}

bool ArtLibrary::load(const DataFiles& data, const std::string& artDir) {
  ownData_.reset();
  data_ = &data;
  dir_ = artDir;
  sprites_.clear();
  generatedInfo_.clear();
  // file() reads through data_ and dir_, so both have to be set before this.
  for (auto& info : parseManifest(file("manifest.json"))) {
    // Copied first, since info is moved away in the same call. For a repeated name emplace keeps
    // the first entry.
    std::string name = info.name;
    sprites_.emplace(std::move(name), std::move(info));
  }
  return !sprites_.empty();
}

const SpriteInfo* ArtLibrary::find(const std::string& name) const {
  if (auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
  if (auto it = generatedInfo_.find(name); it != generatedInfo_.end()) return &it->second;
  for (const auto& g : generators_) {
    SpriteInfo info;
    info.name = name;
    info.group = "menu";
    if (!g(name, info)) continue;
    info.name = name;
    info.generated = true;
    if (info.frames < 1) info.frames = 1;
    // Map entries stay in place when others are added, so the pointer holds until the next load.
    return &generatedInfo_.emplace(name, std::move(info)).first->second;
  }
  return nullptr;
}

std::string ArtLibrary::svg(const std::string& name, int frame) const {
  const SpriteInfo* info = find(name);
  if (!info || frame < 0 || frame >= info->frames) return {};
  if (info->generated) {
    for (const auto& g : generators_) {
      // A generator may write to the info it is given, so it gets a copy and the stored
      // description stays as it was.
      SpriteInfo scratch = *info;
      if (auto text = g(name, scratch)) return *text;
    }
    return {};
  }
  // A strip gives its whole file for any valid frame; otherwise parsing has made sure of one file
  // per frame.
  return file(info->strip ? info->files.front() : info->files[frame]);
}

std::string ArtLibrary::file(const std::string& name) const {
  if (!data_) return {};
  return data_->read(dir_.empty() ? name : dir_ + "/" + name).value_or("");
}

std::vector<std::string> ArtLibrary::namesInGroup(const std::string& group) const {
  std::vector<std::string> names;
  for (const auto& [name, info] : sprites_)
    if (info.group == group) names.push_back(name);
  // Generated sprites are listed only once find has described them.
  for (const auto& [name, info] : generatedInfo_)
    if (info.group == group) names.push_back(name);
  return names;
}

std::vector<std::string> ArtLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(sprites_.size());
  for (const auto& [name, info] : sprites_) out.push_back(name);
  return out;
}

}  // namespace tovik
