#pragma once
// Files of the game: writable saves in the save folder, read-only data through DataFiles.
//
// Saves are atomic: a temp file in the same folder is written, flushed and fsynced, renamed over
// the old one, and the folder fsynced; the previous good version is kept as "<name>.bak". A file
// that exists but cannot be read (damaged, or far bigger than any save) falls back to its backup;
// with no good copy it is moved aside ("<name>.bad-N") and the reader goes on as if it were
// missing. Temp files left by a killed write are cleared when a Storage is made.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data_files.h"
#include "platform/value.h"

namespace tovik {

using CsvGrid = std::vector<std::vector<std::string>>;

class IniDoc;

class Storage {
public:
  // Data files are read through `data` (not owned; null: there are none).
  Storage(std::filesystem::path saveDir, const DataFiles* data);
  // Over a data folder of its own.
  Storage(std::filesystem::path saveDir, std::filesystem::path dataDir);
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  const std::filesystem::path& saveDir() const { return saveDir_; }
  const DataFiles* data() const { return data_; }

  // Largest file each reader takes; anything bigger is damage, refused before it is read.
  static constexpr std::size_t kMaxSaveFile = std::size_t{1} << 20;  // maps, settings, whole files
  static constexpr std::size_t kMaxCsv = std::size_t{4} << 20;
  static constexpr std::size_t kMaxLine = std::size_t{64} << 10;

  // Told the outcome of every write of a save file (maps, settings, lines, whole files), so that
  // the game can tell the player when saving fails.
  using WriteObserver = std::function<void(const std::string& file, bool ok)>;
  void setWriteObserver(WriteObserver observer) { writeObserver_ = std::move(observer); }
  // Developer log lines (a backup that could not be kept, a file put aside).
  void setLogger(std::function<void(const std::string&)> logger) { logger_ = std::move(logger); }

  // --- key-value map files (our protected form) in the save folder.
  // nullopt when the file is missing or neither it nor its backup can be read.
  std::optional<ValueMap> loadMap(const std::string& file) const;
  bool saveMap(const std::string& file, const ValueMap& map);
  // Loads the whole map (empty if missing), replaces the given keys, saves it.
  bool updateMap(const std::string& file, const ValueMap& changes);

  // --- the settings file (tempdat.ini): sections and keys; every read has a default, every write
  // is on disk at once. Read once and kept; a write that fails leaves what is kept as on disk.
  double readNumber(const std::string& section, const std::string& key, double def) const;
  std::string readText(const std::string& section, const std::string& key, const std::string& def) const;
  bool writeNumber(const std::string& section, const std::string& key, double value);
  bool writeText(const std::string& section, const std::string& key, const std::string& value);
  // Several keys of one section in one write: on disk all together or, when it fails, none.
  bool writeNumbers(const std::string& section, const std::vector<std::pair<std::string, double>>& values);
  bool hasKey(const std::string& section, const std::string& key) const;
  void setSettingsFile(std::string name);

  // The settings file's bytes: a first line "; check <length> <checksum>" over the rest, which
  // is the INI text (the line is a comment to an INI reader). unsealSettings gives the text, or
  // nullopt when the file is damaged; a file from before the check line is taken as it is.
  static std::string sealSettings(const std::string& iniText);
  static std::optional<std::string> unsealSettings(const std::string& bytes);

  // --- CSV grids from the data (read-only). nullopt when missing.
  std::optional<CsvGrid> readCsv(const std::string& dataFile) const;

  // --- one-line text files in the save folder. nullopt when missing or unreadable.
  std::optional<std::string> readLine(const std::string& file) const;
  bool writeLine(const std::string& file, const std::string& line);

  // --- plain files of the save folder.
  bool exists(const std::string& file) const;
  bool remove(const std::string& file);

  // Whole-file helpers in the save folder (atomic write, backup fallback on read).
  bool writeFileAtomic(const std::string& file, const std::string& bytes);
  std::optional<std::string> readFileRaw(const std::string& file) const;

  // The same for a file whose contents can be checked (`good`): a copy that fails the check (or
  // is bigger than maxBytes) is never read and never kept as the backup. Read: the current file,
  // or its backup when it is missing or fails; with no good copy both are moved aside. Write:
  // the version it replaces becomes the backup when good (a backup that cannot be written is
  // logged and the file is saved without it), and is moved aside when not.
  using Check = bool (*)(const std::string& bytes);
  std::optional<std::string> readFileChecked(const std::string& file, Check good,
                                             std::size_t maxBytes = kMaxSaveFile) const;
  bool writeFileChecked(const std::string& file, const std::string& bytes, Check good,
                        std::size_t maxBytes = kMaxSaveFile);

  // Parsers of outside bytes, shared by the readers above and the fuzz targets.
  static std::optional<ValueMap> decodeMap(const std::string& bytes);
  static std::string encodeMap(const ValueMap& map);
  static CsvGrid parseCsv(const std::string& bytes);
  // A one-line file's line: up to the first line break, without it or a CR before it.
  static std::string firstLine(const std::string& bytes);
  // The protected form's header (magic, version, length, checksum) put around a JSON body.
  static std::string sealMapBody(const std::string& jsonBody);
  // A caller's file name: a plain name, never a path (no '/', '\\', "..", NUL, not empty).
  static bool validName(const std::string& file);

  // A save folder for the tests to break a write half-way: when set, the next atomic write stops
  // after writing this many bytes of its temp file and reports failure (as a kill would).
  void failNextWriteAfter(std::size_t bytes) { failAfter_ = bytes; }

private:
  std::filesystem::path savePath(const std::string& file) const;
  bool writeChecked(const std::string& file, const std::string& bytes, Check good, std::size_t maxBytes);
  bool writeSetting(const std::string& section, const std::string& key, Value v);
  bool writeSettings(const std::string& section, const std::vector<std::pair<std::string, Value>>& values);
  const Value* setting(const std::string& section, const std::string& key) const;
  IniDoc& settings() const;
  void log(const std::string& line) const;
  void clearStaleTemps();

  std::filesystem::path saveDir_;
  std::unique_ptr<DataFiles> ownData_;
  const DataFiles* data_ = nullptr;
  std::string settingsFile_ = "tempdat.ini";
  mutable std::unique_ptr<IniDoc> settings_;  // the settings file as last read or written
  std::optional<std::size_t> failAfter_;
  WriteObserver writeObserver_;
  std::function<void(const std::string&)> logger_;
};

// The settings file's text form: "[section]" lines and "key=value" lines; a text value is kept in
// double quotes with backslash escapes, a number bare. Shared by Storage and the fuzz target.
class IniDoc {
public:
  static IniDoc parse(const std::string& text);
  // With bareAsText every unquoted value stays text as written (for opaque keys like "0123").
  static IniDoc parse(const std::string& text, bool bareAsText);
  std::string serialize() const;
  bool operator==(const IniDoc& o) const;
  const Value* get(const std::string& section, const std::string& key) const;
  void set(const std::string& section, const std::string& key, Value v);

private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, Value>> keys;  // in file order
    std::unordered_map<std::string, std::size_t> at;   // key -> its place in keys
  };
  std::vector<Section> sections_;                     // in file order
  std::unordered_map<std::string, std::size_t> at_;  // section name -> its place
};

}  // namespace tovik
