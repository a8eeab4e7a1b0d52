#pragma once
// Pictures rasterised from the art, kept on disk between runs so a second start decodes instead of
// rasterising. One file a picture, named by its key: a hash of what it was made from (the SVG text
// and the pixel size it was made at), so a changed picture simply misses. Files are written whole
// under a temporary name and renamed; a damaged, short or foreign file is read as a miss.
//
// A file: the header "TVKPIC1\n", the key, width, height, flags (1: every pixel opaque), the
// payload's length and checksum (little-endian), then the pixels (ARGB, rows top to bottom) packed:
// a control byte c < 128 is followed by c + 1 pixels as they are, c >= 128 by one pixel repeated
// c - 126 times.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovik {

struct CachedPicture {
  int w = 0, h = 0;
  bool opaque = false;
  std::vector<std::uint32_t> pixels;  // w * h, ARGB8888
};

namespace artcache {

inline constexpr int kMaxSide = 16384;
inline constexpr std::size_t kMaxPixels = std::size_t{64} << 20;

struct Header {
  int w = 0, h = 0;
  bool opaque = false;
};

std::uint64_t key(std::string_view made, int w, int h);
std::string encode(std::uint64_t key, int w, int h, bool opaque, const std::uint32_t* pixels, int pitchPixels);
// The header of a whole, sound file for this key (length and checksum checked); nothing otherwise.
std::optional<Header> readHeader(std::string_view bytes, std::uint64_t key);
// The pixels of a file readHeader accepted, into rows of pitchPixels; false if they do not unpack
// to exactly the header's size.
bool unpack(std::string_view bytes, std::uint32_t* out, int pitchPixels);
std::optional<CachedPicture> decode(std::string_view bytes, std::uint64_t key);

}  // namespace artcache

class ArtCache {
public:
  // An empty folder: nothing is kept.
  explicit ArtCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
  bool enabled() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }

  // The file's bytes for a key, when there is one (not yet checked).
  std::optional<std::string> readBytes(std::uint64_t key) const;
  bool has(std::uint64_t key) const;
  bool write(std::uint64_t key, const std::string& bytes) const;
  // Removes the oldest files until the folder holds at most maxBytes; stray temporary files go too.
  void trim(std::uintmax_t maxBytes) const;

private:
  std::filesystem::path file(std::uint64_t key) const;
  std::filesystem::path folder_;
};

// The per-user cache folder: $XDG_CACHE_HOME/tovik or ~/.cache/tovik.
std::filesystem::path defaultCacheDir();

}  // namespace tovik
