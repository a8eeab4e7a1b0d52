/*
 * Reads data files whole or not at all. DataFiles checks a path before passing it to the virtual
 * readValid or existsValid; the folder version joins it to its root and reads through
 * readLocalFile, which leaves its output empty on failure.
 */
#include "platform/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace tovik {

FileRead readLocalFile(const std::filesystem::path& p, std::size_t maxBytes, std::string& out) {
  out.clear();
  // Non-blocking so that a FIFO standing in a file's place cannot hang the open.
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist and counts
  // as missing too.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Error;
  struct stat st {};
  // The check is made on the open descriptor, so it concerns the very file that is read. The sign
  // test comes before the cast, which would turn a negative size into a huge one.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
      static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return FileRead::Error;
  }
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      // A signal interrupted the read before it got any bytes, so it is tried again.
      if (errno == EINTR) continue;
      break;
    }
    if (n == 0) {
      ::close(fd);
      return FileRead::Ok;
    }
    // The file may grow while it is read; the limit holds all the same.
    if (out.size() + static_cast<std::size_t>(n) > maxBytes) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  out.clear();
  return FileRead::Error;
}

bool DataFiles::validPath(const std::string& relPath) {
  if (relPath.empty() || relPath.front() == '/') return false;
  // The length 2 keeps the NUL in the set; a plain C string would end before it.
  if (relPath.find_first_of(std::string("\\\0", 2)) != std::string::npos) return false;
  std::size_t start = 0;
  for (;;) {
    std::size_t slash = relPath.find('/', start);
    std::string part = relPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Both "art//a.png" and "art/" yield an empty part and are refused.
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

std::optional<std::string> DataFiles::read(const std::string& relPath, std::size_t maxBytes) const {
  if (!validPath(relPath)) return std::nullopt;
  return readValid(relPath, maxBytes);
}

bool DataFiles::exists(const std::string& relPath) const { return validPath(relPath) && existsValid(relPath); }

std::optional<std::string> FolderDataFiles::readValid(const std::string& relPath, std::size_t maxBytes) const {
  std::string bytes;
  if (readLocalFile(root_ / relPath, maxBytes, bytes) != FileRead::Ok) return std::nullopt;
  return bytes;
}

bool FolderDataFiles::existsValid(const std::string& relPath) const {
  std::error_code ec;
  // With the error code passed, a failed lookup gives false instead of throwing.
  return std::filesystem::is_regular_file(root_ / relPath, ec);
}

}  // namespace tovik
