#pragma once
// The art library: every sprite by name, from data/art/manifest.json, plus generated sprites
// (player portraits "Spr_player_N"). Backends rasterise the SVG; the core uses sizes and origins
// for hit areas.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data_files.h"

namespace tovik {

struct SpriteInfo {
  std::string name;
  int width = 0;      // one frame, in play-area units
  int height = 0;
  double originX = 0; // the point drawn at the component's position
  double originY = 0;
  int frames = 1;
  std::string group;  // art group it is loaded and released with
  // Either one SVG file per frame, or one horizontal strip of `frames` frames in files[0].
  std::vector<std::string> files;
  bool strip = false;
  bool generated = false;  // SVG text comes from a generator, not a file
};

class ArtLibrary {
public:
  // Reads <artDir>/manifest.json of the data; the SVG files are read from there as they are
  // needed, so the data must outlive the library. A missing or bad manifest gives an empty
  // library.
  bool load(const DataFiles& data, const std::string& artDir);
  // The same over an art folder of its own.
  bool load(const std::filesystem::path& artFolder);
  const SpriteInfo* find(const std::string& name) const;
  // SVG text of one frame of a sprite (file contents or generated); empty if unknown.
  std::string svg(const std::string& name, int frame) const;
  std::vector<std::string> namesInGroup(const std::string& group) const;
  // Every sprite of the manifest, by name.
  std::vector<std::string> names() const;

  // The usable entries of a manifest's text (none when the text is no manifest): the parser of
  // outside bytes behind load(), shared with the fuzz target.
  static std::vector<SpriteInfo> parseManifest(const std::string& text);

  using Generator = std::function<std::optional<std::string>(const std::string& name, SpriteInfo& info)>;
  // A generator answers names it knows (giving their SVG and filling info) and nullopt otherwise.
  void addGenerator(Generator g) { generators_.push_back(std::move(g)); }

private:
  std::string file(const std::string& name) const;

  std::unique_ptr<DataFiles> ownData_;
  const DataFiles* data_ = nullptr;
  std::string dir_;  // inside the data; empty: its root
  std::map<std::string, SpriteInfo> sprites_;
  std::vector<Generator> generators_;
  mutable std::map<std::string, SpriteInfo> generatedInfo_;
};

}  // namespace tovik
