#pragma once
// The game's read-only data (players.csv, the art, config.ini, ...), by path relative to the data's
// root ("art/manifest.json"). On the desktop the data is a folder; on a phone it sits inside the
// packaged app, so every reader goes through this and never opens data files itself.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tovik {

class DataFiles {
public:
  virtual ~DataFiles() = default;

  // Nothing in the data comes near this; a bigger file is refused, not read.
  static constexpr std::size_t kMaxFile = std::size_t{16} << 20;

  // The whole file; nullopt when the path is not a plain relative path, or the file is missing,
  // unreadable or larger than maxBytes.
  std::optional<std::string> read(const std::string& relPath, std::size_t maxBytes = kMaxFile) const;
  bool exists(const std::string& relPath) const;

  // Relative, '/'-separated, inside the data: not empty, no leading '/', no "." or ".." part, no
  // empty part, no '\\' or NUL.
  static bool validPath(const std::string& relPath);

protected:
  // Called with valid paths only.
  virtual std::optional<std::string> readValid(const std::string& relPath, std::size_t maxBytes) const = 0;
  virtual bool existsValid(const std::string& relPath) const = 0;
};

// The data as a folder on disk.
class FolderDataFiles : public DataFiles {
public:
  explicit FolderDataFiles(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }

protected:
  std::optional<std::string> readValid(const std::string& relPath, std::size_t maxBytes) const override;
  bool existsValid(const std::string& relPath) const override;

private:
  std::filesystem::path root_;
};

// Whole-file read of a local file with a size limit, told apart as read, missing, or not usable
// (unreadable, not a plain file, or over the limit: the size is looked at before anything is read).
// Shared by the data folder and the save folder.
enum class FileRead { Ok, Missing, Error };
FileRead readLocalFile(const std::filesystem::path& p, std::size_t maxBytes, std::string& out);

}  // namespace tovik
