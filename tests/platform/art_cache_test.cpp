// The disk cache of rasterised pictures: what is kept reads back whole, and a file that is not what
// the cache wrote (cut short, changed, another picture's, a stray temporary) is a miss, never a
// crash or a wrong picture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/art_cache.h"
#include "support/scratch_dir.h"

namespace tovik {
namespace {

// Runs of every length the packing splits at, lone pixels and see-through ones.
CachedPicture sample(int w, int h) {
  CachedPicture p;
  p.w = w;
  p.h = h;
  p.pixels.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Stretches of 131 pixels switch between one flat colour and noise, and neighbouring rows
      // start with opposite kinds. At width 300, row 0 is 131 flat, 131 noisy and 38 flat pixels,
      // while row 1 begins with noise.
      const bool run = (x / 131 + y) % 2 == 0;
      // The unsigned products wrap, which is well defined. In the noise, x not divisible by 3
      // forces full alpha; otherwise alpha is whatever the product gives, so pixel 0 of row 1 is
      // 0x00009E37, fully see-through.
      p.pixels[static_cast<std::size_t>(y) * w + x] =
          run ? 0xFF3366AAu : (std::uint32_t(x * 2654435761u) ^ std::uint32_t(y * 40503u)) | (x % 3 ? 0xFF000000u : 0u);
    }
  return p;
}

std::string encoded(std::uint64_t key, const CachedPicture& p) {
  return artcache::encode(key, p.w, p.h, p.opaque, p.pixels.data(), p.w);
}

TEST(ArtCache, PicturesReadBackWhole) {
  // Widths up to 130 stay inside one 131-pixel stretch; 300 and 517 cross several. Only the first
  // pair is spelled out, because it fixes the element type for the bare braces after it.
  for (auto [w, h] : {std::pair{1, 1}, {2, 1}, {129, 2}, {130, 3}, {300, 7}, {517, 4}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    CachedPicture p = sample(w, h);
    // 130x3 and 300x7 are marked opaque although they hold see-through pixels, so the flag must
    // come back as given and not be worked out from the pixels.
    p.opaque = w % 2 == 0;
    const std::uint64_t key = artcache::key("<svg/>", w, h);
    auto back = artcache::decode(encoded(key, p), key);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, w);
    EXPECT_EQ(back->h, h);
    EXPECT_EQ(back->opaque, p.opaque);
    EXPECT_EQ(back->pixels, p.pixels);
  }
}

TEST(ArtCache, KeysTellPicturesAndSizesApart) {
  EXPECT_NE(artcache::key("<svg a/>", 10, 10), artcache::key("<svg b/>", 10, 10));
  EXPECT_NE(artcache::key("<svg/>", 10, 20), artcache::key("<svg/>", 20, 10));
  // Written one after the other, both sizes read "112", so a key that merely joined the digits
  // would mix them up.
  EXPECT_NE(artcache::key("<svg/>", 1, 12), artcache::key("<svg/>", 11, 2));
  EXPECT_EQ(artcache::key("<svg/>", 10, 20), artcache::key("<svg/>", 10, 20));
}

TEST(ArtCache, AFileThatIsNotWhatWasWrittenIsAMiss) {
  const CachedPicture p = sample(140, 6);
  const std::uint64_t key = artcache::key("<svg/>", p.w, p.h);
  const std::string good = encoded(key, p);
  // Overwrites four bytes, lowest byte first: 141 becomes 8D 00 00 00. The string is taken by
  // value, so the good bytes stay intact for the next case.
  auto setU32 = [](std::string s, std::size_t at, std::uint32_t v) {
    char bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    s.replace(at, 4, bytes, 4);
    return s;
  };
  struct Case {
    const char* what;
    std::function<std::string()> bytes;
    std::uint64_t key;
  };
  // Each case spoils one thing. The changed pixel keeps the length, so a size check alone would
  // not notice it. The foreign key leaves the bytes untouched, so decode must compare the key too.
  // The side past the limit is paired with height 1, which keeps the pixel count at 1048576 and
  // leaves the side itself as the oddity.
  const Case cases[] = {
      {"empty", [] { return std::string(); }, key},
      {"the header only", [&] { return good.substr(0, 40); }, key},
      {"cut short by a byte", [&] { return good.substr(0, good.size() - 1); }, key},
      {"a byte too many", [&] { return good + "x"; }, key},
      {"a pixel changed", [&] { std::string s = good; s[s.size() - 2] ^= 0x40; return s; }, key},
      {"another magic", [&] { std::string s = good; s[3] = 'X'; return s; }, key},
      {"another picture's key", [&] { return good; }, key + 1},
      {"a wider picture claimed", [&] { return setU32(good, 16, 141); }, key},
      {"no width", [&] { return setU32(good, 16, 0); }, key},
      {"a side past the limit", [&] { return setU32(setU32(good, 16, 1u << 20), 20, 1); }, key},
      {"an unknown flag", [&] { return setU32(good, 24, 2); }, key},
      {"a payload length past the file", [&] { return setU32(good, 28, 0xFFFFFFFFu); }, key},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(artcache::decode(c.bytes(), c.key));
  }
}

// The file the cache keeps a picture in: its key in hexadecimal.
std::filesystem::path fileOf(const ArtCache& cache, std::uint64_t key) {
  // Sixteen digits and the closing zero. Keys are padded, so key 1 becomes fifteen zeros and a 1.
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(key));
  return cache.folder() / (std::string(name) + ".pic");
}

TEST(ArtCacheFolder, TrimsTheOldestFilesAndStrayTemporaries) {
  test::ScratchDir dir;
  ArtCache cache(dir.path() / "cache");
  const CachedPicture p = sample(64, 64);
  const auto now = std::filesystem::file_time_type::clock::now();
  std::vector<std::uint64_t> keys;
  for (int i = 0; i < 4; ++i) {
    keys.push_back(artcache::key("<svg " + std::to_string(i) + "/>", p.w, p.h));
    ASSERT_TRUE(cache.write(keys.back(), encoded(keys.back(), p)));
    ASSERT_TRUE(std::filesystem::exists(fileOf(cache, keys.back())));
    // Files written in quick succession could share a time stamp, so the ages are set by hand:
    // keys[0] is 10 hours old, keys[3] only 7.
    std::filesystem::last_write_time(fileOf(cache, keys.back()), now - std::chrono::hours(10 - i));
  }
  for (std::uint64_t k : keys) {
    auto bytes = cache.readBytes(k);
    ASSERT_TRUE(bytes);
    auto back = artcache::decode(*bytes, k);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, p.pixels);
  }
  // A temporary left by a run that stopped mid-write, and one being written now.
  const auto stray = cache.folder() / "0123456789abcdef.tmp-1-0";
  const auto writing = cache.folder() / "0123456789abcdef.tmp-2-0";
  std::ofstream(stray) << "half a picture";
  std::ofstream(writing) << "half a picture";
  // Only age tells the two temporaries apart: this one is an hour old, the other keeps its fresh
  // time.
  std::filesystem::last_write_time(stray, now - std::chrono::hours(1));

  // The pictures differ only in their key, so this budget is meant to hold exactly two. Both must
  // survive, so reaching the limit is allowed and the fresh temporary must not use up any of it.
  cache.trim(std::filesystem::file_size(fileOf(cache, keys[0])) * 2);
  EXPECT_FALSE(std::filesystem::exists(stray));
  EXPECT_TRUE(std::filesystem::exists(writing));
  EXPECT_FALSE(cache.has(keys[0])) << "the oldest go first";
  EXPECT_FALSE(cache.has(keys[1]));
  EXPECT_TRUE(cache.has(keys[2]));
  EXPECT_TRUE(cache.has(keys[3]));
}

TEST(ArtCacheFolder, ADamagedFileReadsAsAMissAndIsWrittenAnew) {
  test::ScratchDir dir;
  ArtCache cache(dir.path() / "cache");
  const CachedPicture p = sample(33, 9);
  const std::uint64_t key = artcache::key("<svg/>", p.w, p.h);
  ASSERT_TRUE(cache.write(key, encoded(key, p)));
  std::filesystem::resize_file(fileOf(cache, key), std::filesystem::file_size(fileOf(cache, key)) / 2);
  // Reading hands back whatever the file holds; telling a damaged picture from a whole one is left
  // to decode.
  auto bytes = cache.readBytes(key);
  ASSERT_TRUE(bytes) << "the file is there";
  EXPECT_FALSE(artcache::decode(*bytes, key)) << "but it is no picture";
  // The key already has a file here, so write has to replace it and not settle for the one it
  // finds.
  ASSERT_TRUE(cache.write(key, encoded(key, p)));
  bytes = cache.readBytes(key);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(artcache::decode(*bytes, key));
}

TEST(ArtCache, WithoutAFolderNothingIsKept) {
  ArtCache cache({});
  EXPECT_FALSE(cache.enabled());
  EXPECT_FALSE(cache.write(1, "bytes"));
  EXPECT_FALSE(cache.readBytes(1));
  EXPECT_FALSE(cache.has(1));
}

}  // namespace
}  // namespace tovik
