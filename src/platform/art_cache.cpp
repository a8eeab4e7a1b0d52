/*
 * Packs pictures into a run-length format behind a checked header and keeps them as one file per
 * key in a cache folder. The key is also stored inside the file, so a picture under the wrong name
 * is refused. Fetching and checking are separate: readBytes only loads, readHeader checks, and
 * unpack expands the pixels. Files are written under a temporary name and then renamed, and trim
 * deletes the oldest until the total fits.
 */
#include "platform/art_cache.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

#include "platform/data_files.h"

namespace tovik {

namespace artcache {

namespace {

constexpr char kMagic[] = "TVKPIC1\n";
constexpr std::size_t kMagicLen = 8;
// 40 bytes: magic, key, width, height, flags, payload length, payload hash. The offsets in
// readHeader and unpack repeat this layout and must change with it.
constexpr std::size_t kHeaderLen = kMagicLen + 8 + 4 + 4 + 4 + 4 + 8;
// The worst case is a single pixel stored alone: one count byte and four pixel bytes.
constexpr std::size_t kMaxPayload = kMaxPixels * 5;

// Passing an earlier result as `h` continues that hash. Stored files depend on these numbers; with
// others, old files would no longer match.
std::uint64_t fnv(std::string_view s, std::uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

void put(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::uint64_t get(std::string_view in, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  // The unsigned cast keeps a byte from 128 up from being sign-extended into the higher bits.
  // Nothing checks the bounds here, so callers test the length first.
  for (int i = 0; i < bytes; ++i) v |= std::uint64_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

void putPixel(std::string& out, std::uint32_t p) { put(out, p, 4); }

}  // namespace

std::uint64_t key(std::string_view made, int w, int h) {
  std::uint64_t k = fnv(made);
  // The x keeps sizes apart: without it 1 by 11 and 11 by 1 would both add 111.
  return fnv(std::to_string(w) + "x" + std::to_string(h), k);
}

std::string encode(std::uint64_t k, int w, int h, bool opaque, const std::uint32_t* pixels, int pitchPixels) {
  std::string body;
  body.reserve(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * pitchPixels;
    int x = 0;
    // Runs end with the row. A row A A A B C becomes 129, A, then 1, B, C: 14 bytes instead of 20.
    while (x < w) {
      int run = 1;
      while (x + run < w && run < 129 && row[x + run] == row[x]) ++run;
      if (run >= 2) {
        // Run lengths 2 to 129 become 128 to 255, while plain stretches of 1 to 128 pixels use 0
        // to 127, so the first byte tells them apart.
        body += static_cast<char>(run + 126);
        putPixel(body, row[x]);
        x += run;
        continue;
      }
      // Pixels as they are, up to the next pair that repeats.
      int n = 1;
      while (x + n < w && n < 128 && !(x + n + 1 < w && row[x + n] == row[x + n + 1])) ++n;
      body += static_cast<char>(n - 1);
      for (int i = 0; i < n; ++i) putPixel(body, row[x + i]);
      x += n;
    }
  }
  std::string out(kMagic, kMagicLen);
  put(out, k, 8);
  put(out, static_cast<std::uint32_t>(w), 4);
  put(out, static_cast<std::uint32_t>(h), 4);
  put(out, opaque ? 1u : 0u, 4);
  put(out, body.size(), 4);
  put(out, fnv(body), 8);
  out += body;
  return out;
}

std::optional<Header> readHeader(std::string_view bytes, std::uint64_t k) {
  if (bytes.size() < kHeaderLen || bytes.substr(0, kMagicLen) != std::string_view(kMagic, kMagicLen)) return {};
  if (get(bytes, 8, 8) != k) return {};
  std::uint64_t w = get(bytes, 16, 4), h = get(bytes, 20, 4), flags = get(bytes, 24, 4), len = get(bytes, 28, 4);
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels || flags > 1) return {};
  // The exact length refuses cut-off files as well as ones with extra bytes.
  if (len > kMaxPayload || bytes.size() != kHeaderLen + len) return {};
  if (get(bytes, 32, 8) != fnv(bytes.substr(kHeaderLen))) return {};
  return Header{static_cast<int>(w), static_cast<int>(h), flags == 1};
}

// Expects bytes that readHeader has accepted, and room in `out` for the stored height at the given
// pitch. When it returns false, part of `out` may already be written.
bool unpack(std::string_view bytes, std::uint32_t* out, int pitchPixels) {
  if (bytes.size() < kHeaderLen) return false;
  const auto w = static_cast<std::size_t>(get(bytes, 16, 4)), h = static_cast<std::size_t>(get(bytes, 20, 4));
  std::string_view body = bytes.substr(kHeaderLen);
  std::size_t at = 0;
  for (std::size_t y = 0; y < h; ++y) {
    std::uint32_t* row = out + y * static_cast<std::size_t>(pitchPixels);
    std::size_t x = 0;
    while (x < w) {
      if (at >= body.size()) return false;
      auto c = static_cast<unsigned char>(body[at++]);
      if (c < 128) {
        std::size_t n = c + 1u;
        // Both ends are tested before copying: the row's for the target, the payload's for the
        // source.
        if (x + n > w || at + 4 * n > body.size()) return false;
        for (std::size_t i = 0; i < n; ++i, at += 4) row[x + i] = static_cast<std::uint32_t>(get(body, at, 4));
        x += n;
      } else {
        std::size_t n = c - 126u;
        if (x + n > w || at + 4 > body.size()) return false;
        auto p = static_cast<std::uint32_t>(get(body, at, 4));
        at += 4;
        std::fill(row + x, row + x + n, p);
        x += n;
      }
    }
  }
  return at == body.size();
}

std::optional<CachedPicture> decode(std::string_view bytes, std::uint64_t k) {
  auto head = readHeader(bytes, k);
  if (!head) return {};
  CachedPicture p;
  p.w = head->w;
  p.h = head->h;
  p.opaque = head->opaque;
  p.pixels.resize(static_cast<std::size_t>(p.w) * p.h);
  if (!unpack(bytes, p.pixels.data(), p.w)) return {};
  return p;
}

}  // namespace artcache

namespace {

// Above the biggest picture the game draws (a full screen at 4K).
constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

std::string hex(std::uint64_t k) {
  // Sixteen digits and the closing zero; 255 becomes fourteen zeros and ff, so names have one
  // length.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(k));
  return buf;
}

}  // namespace

std::filesystem::path ArtCache::file(std::uint64_t key) const { return folder_ / (hex(key) + ".pic"); }

std::optional<std::string> ArtCache::readBytes(std::uint64_t key) const {
  if (!enabled()) return {};
  std::string bytes;
  if (readLocalFile(file(key), kMaxFileBytes, bytes) != FileRead::Ok) return {};
  return bytes;
}

// Tells only that the file is there; decode may still refuse it.
bool ArtCache::has(std::uint64_t key) const {
  std::error_code ec;
  return enabled() && std::filesystem::is_regular_file(file(key), ec);
}

bool ArtCache::write(std::uint64_t key, const std::string& bytes) const {
  if (!enabled()) return false;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // A name of its own per writer: two threads (or two runs) may write one picture at once.
  static std::atomic<unsigned> counter{0};
  std::filesystem::path tmp =
      folder_ / (hex(key) + ".tmp-" + std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()) % 100000) +
                 "-" + std::to_string(counter++));
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open is caught here too, as the stream stays in its failed state.
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  // The block above has closed the stream. Both names lie in one folder, so a reader finds the old
  // file or the complete new one, not a half-written picture.
  std::filesystem::rename(tmp, file(key), ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

void ArtCache::trim(std::uintmax_t maxBytes) const {
  if (!enabled()) return;
  namespace fs = std::filesystem;
  struct Entry {
    fs::path path;
    std::uintmax_t size;
    fs::file_time_type time;
  };
  std::vector<Entry> files;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code e;
    if (!it->is_regular_file(e)) continue;
    const fs::path& p = it->path();
    if (p.filename().string().find(".tmp-") != std::string::npos) {
      // Left by a run that stopped mid-write, unless one is being written right now.
      if (fs::last_write_time(p, e) < fs::file_time_type::clock::now() - std::chrono::minutes(10)) fs::remove(p, e);
      continue;
    }
    if (p.extension() != ".pic") continue;
    Entry en{p, it->file_size(e), fs::last_write_time(p, e)};
    total += en.size;
    files.push_back(std::move(en));
  }
  if (total <= maxBytes) return;
  // Age is the time of last writing. With 40, 30 and 50 bytes, oldest first, and a limit of 80,
  // only the 40 goes: 120 - 40 = 80 fits.
  std::sort(files.begin(), files.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
  for (const auto& f : files) {
    if (total <= maxBytes) break;
    std::error_code e;
    // Only a real removal lowers the total; after a failed one the loop goes on to the next file.
    if (fs::remove(f.path, e)) total -= f.size;
  }
}

std::filesystem::path defaultCacheDir() {
  // An empty variable counts as unset, otherwise the path would be relative to the working
  // directory.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tovik";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "tovik";
  return std::filesystem::temp_directory_path() / "tovik-cache";
}

}  // namespace tovik
