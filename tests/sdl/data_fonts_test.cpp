// A font named in the configuration is read from the game's data, through the data interface (a
// packaged app has no folder to open it from); fonts of the system stay files on disk.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/fonts.h"
#include "platform/storage_test_dir.h"

using namespace tovik;
using namespace tovik::sdl;

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

TEST(DataFonts, AConfiguredFontIsReadFromTheData) {
  ASSERT_EQ(TTF_Init(), 0);
  {
    storage_test::MemoryDataFiles data;
    data.files["fonts/game.ttf"] = storage_test::slurp(kSystemFont);
    ASSERT_FALSE(data.files["fonts/game.ttf"].empty()) << "no " << kSystemFont;
    auto config = [](const std::string& key) -> std::string {
      if (key == "game") return "fonts/game.ttf";
      if (key == "score") return "../game.ttf";  // out of the data: never followed
      if (key == "fallback") return kSystemFont;
      return "";
    };
    FontFiles files = findFonts(&data, config);
    EXPECT_EQ(files.game.name, "fonts/game.ttf");
    ASSERT_TRUE(files.game.bytes);
    EXPECT_EQ(*files.game.bytes, data.files["fonts/game.ttf"]);
    EXPECT_NE(files.score.name, "../game.ttf");
    EXPECT_EQ(files.fallback.name, kSystemFont);
    EXPECT_FALSE(files.fallback.bytes);
    EXPECT_EQ(data.asked, (std::vector<std::string>{"fonts/game.ttf"}));

    Fonts fonts(files);
    ASSERT_TRUE(fonts.usable(Font::Body24));
    EXPECT_GT(fonts.lineWidth(Font::Body24, 24, "Tovik"), 0);
    EXPECT_GT(fonts.lineWidth(Font::Title32, 32, "Tovik"), fonts.lineWidth(Font::Body24, 24, "Tovik"));
  }
  TTF_Quit();
}

}  // namespace
