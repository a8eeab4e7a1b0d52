#pragma once
// What the fuzz targets of the game's own files share: data that holds just the files an input
// gives it, and a save folder of the process's own that each input starts empty, so that the
// readers take the bytes through the same DataFiles and Storage the game reads them with.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "platform/data_files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/world.h"

namespace tovik::fuzzing {

// The game's read-only data, held in memory.
struct GivenData : DataFiles {
  std::map<std::string, std::string> files;

protected:
  std::optional<std::string> readValid(const std::string& path, std::size_t maxBytes) const override {
    auto it = files.find(path);
    if (it == files.end() || it->second.size() > maxBytes) return std::nullopt;
    return it->second;
  }
  bool existsValid(const std::string& path) const override { return files.count(path) != 0; }
};

// A save folder for one fuzz process. Every save is synced, and an input makes several: the
// folder sits in memory where the system has a place for that, else in the temp folder.
class SaveFolder {
public:
  explicit SaveFolder(const std::string& target) {
    std::error_code ec;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, ec) || ::access(base.c_str(), W_OK) != 0)
      base = std::filesystem::temp_directory_path();
    dir_ = base / ("tovik-" + target + "-" + std::to_string(::getpid()));
  }
  ~SaveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  const std::filesystem::path& path() const { return dir_; }

  // Empty again: a read moves a damaged file aside and a save keeps a backup.
  void clear() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    std::filesystem::create_directories(dir_, ec);
  }

  // A file of the folder holding exactly these bytes, as if the disk had them: no check line, no
  // backup.
  void put(const std::string& file, const std::string& bytes) const {
    std::ofstream(dir_ / file, std::ios::binary | std::ios::trunc) << bytes;
  }

private:
  std::filesystem::path dir_;
};

// A world without kinds or screens over the services the game's readers use: the storage and the
// data given (either may be null), a seeded generator and a log of its own.
struct BareWorld {
  Random random;
  Log log;
  World world;
  BareWorld(Storage* storage, DataFiles* data, std::uint64_t seed)
      : random(seed), world(Services{.storage = storage, .random = &random, .log = &log, .data = data}) {}
};

}  // namespace tovik::fuzzing
