// The read-only data: which paths may be asked for, the folder behind it on the desktop, and the
// readers of the data going through it (as they must on a phone, where there is no folder).
#include "platform/data_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/storage.h"
#include "storage_test_dir.h"
#include "support/test_world.h"

using namespace tovik;
using storage_test::MemoryDataFiles;
using storage_test::ScratchDir;
using storage_test::spit;

namespace {

// Dots are refused only as a whole path segment, so "a..b.csv" passes while "art/.." fails. The
// case with a zero byte gives its length of 3, since a plain C string would stop at "a" and test a
// valid path instead.
TEST(DataFiles, OnlyPlainPathsInsideTheDataAreAskedFor) {
  struct Case {
    std::string path;
    bool valid;
  } cases[] = {
      {"players.csv", true},
      {"art/manifest.json", true},
      {"art/faces/a.svg", true},
      {"a..b.csv", true},
      {"", false},
      {"..", false},
      {"../players.csv", false},
      {"art/../../x", false},
      {"art/..", false},
      {"/etc/passwd", false},
      {"./players.csv", false},
      {"art//a.svg", false},
      {"art/", false},
      {"art\\a.svg", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(DataFiles::validPath(c.path), c.valid) << '"' << c.path << '"';
}

TEST(DataFiles, TheFolderGivesItsFilesAndNothingElse) {
  ScratchDir dir;
  const auto root = dir.path() / "data";
  std::filesystem::create_directories(root / "art" / "sub");
  spit(root / "players.csv", "Nanne;M;10\n");
  spit(root / "art" / "a.svg", "<svg/>");
  // This file really exists one level above the root, so the "../" and absolute cases below fail
  // because of their path and not because nothing is there.
  spit(dir.path() / "outside.txt", "not data");
  // Asserted, because without the pipe its case below would pass merely as a missing file.
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0644), 0);
  FolderDataFiles data(root);

  struct Case {
    std::string path;
    std::optional<std::string> bytes;
    bool exists;
  } cases[] = {
      {"players.csv", "Nanne;M;10\n", true},
      {"art/a.svg", "<svg/>", true},
      {"missing.csv", std::nullopt, false},
      {"art", std::nullopt, false},
      {"art/sub", std::nullopt, false},
      {"../outside.txt", std::nullopt, false},
      {(dir.path() / "outside.txt").string(), std::nullopt, false},
      {"pipe", std::nullopt, false},  // nothing to read, and the read must not hang on it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Compares optionals, so a refused read must give nullopt; an empty string would not match.
    EXPECT_EQ(data.read(c.path), c.bytes);
    EXPECT_EQ(data.exists(c.path), c.exists);
  }
  // A file over the reader's limit is refused whole.
  EXPECT_EQ(data.read("players.csv", 11), "Nanne;M;10\n");
  // The text is 11 bytes with its newline: a limit of 11 still reads it, 10 gives nothing rather
  // than the first 10 bytes.
  EXPECT_EQ(data.read("players.csv", 10), std::nullopt);
}

TEST(DataFiles, TheReadersOfTheDataNeedNoFolder) {
  MemoryDataFiles data;
  data.files["players.csv"] = "Nanne;M;10\nOle;G;8\n";
  data.files["art/manifest.json"] =
      R"({"sprites": [{"name": "spr_ball", "file": "ball.svg", "width": 10, "height": 10}]})";
  // The manifest names "ball.svg" relative to the folder passed to load, hence "art/ball.svg"
  // here.
  data.files["art/ball.svg"] = "<svg>ball</svg>";

  ScratchDir dir;
  Storage storage(dir.path(), &data);
  // Semicolons do not split cells: each line comes back as a row of one cell.
  EXPECT_EQ(storage.readCsv("players.csv"), (CsvGrid{{"Nanne;M;10"}, {"Ole;G;8"}}));
  EXPECT_FALSE(storage.readCsv("missing.csv").has_value());

  ArtLibrary art;
  ASSERT_TRUE(art.load(data, "art"));
  ASSERT_NE(art.find("spr_ball"), nullptr);
  EXPECT_EQ(art.svg("spr_ball", 0), "<svg>ball</svg>");
  // The exact list in order: the failed lookup counts too, and one more read or a repeated one by
  // either reader breaks this check.
  EXPECT_EQ(data.asked,
            (std::vector<std::string>{"players.csv", "missing.csv", "art/manifest.json", "art/ball.svg"}));

  // Without any data, nothing is read and nothing breaks.
  Storage none(dir.path(), nullptr);
  EXPECT_FALSE(none.readCsv("players.csv").has_value());
}

TEST(DataFiles, TheGameReachesTheDataThroughItsServices) {
  test::TestWorld tw(test::TestWorldOptions{.installGame = false, .start = false});
  DataFiles* data = tw.world().svc().data;
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->exists("players.csv"));
  EXPECT_TRUE(data->exists("config.ini"));
  // Compares addresses: storage and the services must share one data object, not two equal ones.
  EXPECT_EQ(tw.storage().data(), data);
}

}  // namespace
