// Player faces: which names are faces, that each player keeps his own face, and that every face
// is an SVG the game's rasteriser can draw.
#include "squad/portrait/portrait.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "platform/art.h"
#include "support/data_dir.h"

namespace {

using tovik::ArtLibrary;
using tovik::PortraitLook;
using tovik::portraitLook;
using tovik::portraitNumber;
using tovik::portraitSvg;
using tovik::SpriteInfo;

using tovik::test::dataDir;

// Player numbers are the rows of the player database, counted from 0.
int playersInDatabase() {
  std::ifstream in(dataDir() / "players.csv");
  int rows = 0;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line != "\r") ++rows;
  return rows;
}

struct NameCase {
  const char* name;
  std::optional<int> number;
};

const NameCase kNames[] = {
    {"Spr_player_0", 0},
    {"Spr_player_7", 7},
    {"Spr_player_206", 206},
    {"Spr_player_999", 999},
    {"Spr_player_", std::nullopt},
    {"Spr_player_1000", std::nullopt},
    {"Spr_player_-1", std::nullopt},
    {"Spr_player_+5", std::nullopt},
    {"Spr_player_07", std::nullopt},  // one name per face
    {"Spr_player_12a", std::nullopt},
    {"Spr_player_ 12", std::nullopt},
    {"Spr_player_3.0", std::nullopt},
    {"spr_player_3", std::nullopt},
    {"Spr_playerX3", std::nullopt},
    {"Spr_player_99999999999999999999", std::nullopt},
    {"spr_button", std::nullopt},
    {"", std::nullopt},
};

TEST(Portrait, OnlyFaceNamesAreAnswered) {
  ArtLibrary art;
  tovik::addPortraitGenerator(art);
  for (const auto& c : kNames) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(portraitNumber(c.name), c.number);
    const SpriteInfo* info = art.find(c.name);
    if (!c.number) {
      EXPECT_EQ(info, nullptr);
      EXPECT_EQ(art.svg(c.name, 0), "");
      continue;
    }
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->generated);
    EXPECT_EQ(info->width, tovik::kPortraitSize);
    EXPECT_EQ(info->height, tovik::kPortraitSize);
    EXPECT_EQ(info->originX, tovik::kPortraitSize / 2.0);
    EXPECT_EQ(info->originY, tovik::kPortraitSize / 2.0);
    EXPECT_EQ(info->frames, 1);
    EXPECT_EQ(info->group, "players");
    EXPECT_EQ(art.svg(c.name, 0), portraitSvg(*c.number));
    EXPECT_EQ(art.svg(c.name, 1), "");
  }
}

// The shipped art and the faces live side by side: the manifest's sprites are still found, and
// asking for faces lists them under their own group only.
TEST(Portrait, FacesJoinTheShippedArt) {
  ArtLibrary art;
  ASSERT_TRUE(art.load(dataDir() / "art"));
  tovik::addPortraitGenerator(art);
  ASSERT_NE(art.find("spr_button"), nullptr);
  EXPECT_FALSE(art.find("spr_button")->generated);
  ASSERT_NE(art.find("Spr_player_12"), nullptr);
  ASSERT_NE(art.find("Spr_player_140"), nullptr);
  std::vector<std::string> players = art.namesInGroup("players");
  EXPECT_EQ(std::set<std::string>(players.begin(), players.end()), (std::set<std::string>{"Spr_player_12", "Spr_player_140"}));
  for (const auto& name : art.namesInGroup("menu")) EXPECT_EQ(name.rfind("Spr_player_", 0), std::string::npos) << name;
}

TEST(Portrait, APlayerAlwaysHasTheSameFace) {
  ArtLibrary one, two;
  tovik::addPortraitGenerator(one);
  tovik::addPortraitGenerator(two);
  // A face asked for late, after many others, is the face asked for first.
  std::string first = two.svg("Spr_player_123", 0);
  for (int n = 0; n < 200; ++n) one.svg("Spr_player_" + std::to_string(n), 0);
  EXPECT_EQ(one.svg("Spr_player_123", 0), first);
  EXPECT_EQ(portraitSvg(123), first);
}

TEST(Portrait, EveryPlayerOfTheDatabaseHasHisOwnFace) {
  const int players = playersInDatabase();
  ASSERT_GT(players, 100) << "no player database in " << dataDir();
  std::map<std::string, int> seen;
  for (int n = 0; n < players; ++n) {
    auto [it, fresh] = seen.emplace(portraitSvg(n), n);
    EXPECT_TRUE(fresh) << "players " << it->second << " and " << n << " share a face";
  }
}

// Faces are made from every part of the tables, not from a few corners of them.
TEST(Portrait, TheSquadLooksVaried) {
  const int players = playersInDatabase();
  ASSERT_GT(players, 100);
  std::set<int> skins, styles, colours, eyes, mouths, beards, ears, kits;
  int bearded = 0, freckled = 0;
  for (int n = 0; n < players; ++n) {
    PortraitLook look = portraitLook(n);
    skins.insert(look.skin);
    styles.insert(look.hairStyle);
    colours.insert(look.hairColour);
    eyes.insert(look.eyes);
    mouths.insert(look.mouth);
    beards.insert(look.beard);
    ears.insert(look.ears);
    kits.insert(look.kit);
    bearded += look.beard != 0;
    freckled += look.freckles;
  }
  EXPECT_EQ(skins.size(), static_cast<size_t>(tovik::kSkinTones));
  EXPECT_EQ(styles.size(), static_cast<size_t>(tovik::kHairStyles));
  EXPECT_EQ(colours.size(), static_cast<size_t>(tovik::kHairColours));
  EXPECT_EQ(eyes.size(), static_cast<size_t>(tovik::kEyeStyles));
  EXPECT_EQ(mouths.size(), static_cast<size_t>(tovik::kMouthStyles));
  EXPECT_EQ(beards.size(), static_cast<size_t>(tovik::kBeardStyles));
  EXPECT_EQ(ears.size(), static_cast<size_t>(tovik::kEarSizes));
  EXPECT_EQ(kits.size(), static_cast<size_t>(tovik::kKitColours));
  // Some players have beards or freckles, most do not.
  EXPECT_GT(bearded, players / 8);
  EXPECT_LT(bearded, players / 2);
  EXPECT_GT(freckled, 0);
  EXPECT_LT(freckled, players / 3);
}

TEST(Portrait, LooksStayInsideTheirTablesForEveryNumber) {
  for (int n = 0; n <= tovik::kPortraitMaxNumber; ++n) {
    PortraitLook l = portraitLook(n);
    SCOPED_TRACE(n);
    ASSERT_TRUE(l.skin >= 0 && l.skin < tovik::kSkinTones);
    ASSERT_TRUE(l.hairStyle >= 0 && l.hairStyle < tovik::kHairStyles);
    ASSERT_TRUE(l.hairColour >= 0 && l.hairColour < tovik::kHairColours);
    ASSERT_TRUE(l.eyes >= 0 && l.eyes < tovik::kEyeStyles);
    ASSERT_TRUE(l.mouth >= 0 && l.mouth < tovik::kMouthStyles);
    ASSERT_TRUE(l.beard >= 0 && l.beard < tovik::kBeardStyles);
    ASSERT_TRUE(l.ears >= 0 && l.ears < tovik::kEarSizes);
    ASSERT_TRUE(l.kit >= 0 && l.kit < tovik::kKitColours);
    ASSERT_TRUE(l.headWidth >= 0 && l.headWidth <= 1);
    ASSERT_TRUE(l.browTilt >= -1 && l.browTilt <= 1);
  }
}

// Where a face has a number the rasteriser misreads (nan, inf, a negative zero, an exponent), else
// npos. Plain scanning: regular expressions over a thousand pictures take seconds in a debug build.
std::size_t badNumberAt(const std::string& svg) {
  for (const char* bad : {"nan", "inf", "=\"-0\""})
    if (std::size_t at = svg.find(bad); at != std::string::npos) return at;
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t i = 0; i + 2 < svg.size(); ++i) {
    if (svg[i] == 'e' && (svg[i + 1] == '+' || svg[i + 1] == '-') && digit(svg[i + 2])) return i;
    if (space(svg[i]) && svg[i + 1] == '-' && svg[i + 2] == '0' && i + 3 < svg.size() && space(svg[i + 3])) return i;
  }
  return std::string::npos;
}

// What the rasteriser can draw: size and viewBox, no unsupported elements, gradients in
// percentages, every painted url() defined, numbers it can read.
TEST(Portrait, EveryFaceIsAnSvgTheRasteriserDraws) {
  const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">)";
  // Matched tag by tag, which is much quicker than over the whole picture.
  const std::regex fraction(R"re(<(linear|radial)Gradient(?![^>]*userSpaceOnUse)[^>]*\s(x1|y1|x2|y2|cx|cy|r|fx|fy)="[0-9.]+")re");
  const char* unsupported[] = {"<text", "<filter", "<mask", "<clipPath", "<use", "<style", "<pattern", "class=", "<image"};
  for (int n = 0; n <= tovik::kPortraitMaxNumber; ++n) {
    SCOPED_TRACE(n);
    const std::string svg = portraitSvg(n);
    ASSERT_EQ(svg.rfind(head, 0), 0u);
    ASSERT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
    for (const char* bad : unsupported) ASSERT_EQ(svg.find(bad), std::string::npos) << bad;
    for (std::size_t at = svg.find("Gradient"); at != std::string::npos; at = svg.find("Gradient", at + 1)) {
      const std::size_t open = svg.rfind('<', at);
      const std::string tag = svg.substr(open, svg.find('>', at) - open + 1);
      ASSERT_FALSE(std::regex_search(tag, fraction)) << tag;
    }
    const std::size_t bad = badNumberAt(svg);
    ASSERT_EQ(bad, std::string::npos) << svg.substr(bad, 12);
    for (std::size_t at = svg.find("url(#"); at != std::string::npos; at = svg.find("url(#", at + 1)) {
      const std::size_t end = svg.find(')', at);
      ASSERT_NE(end, std::string::npos);
      const std::string id = svg.substr(at + 5, end - at - 5);
      ASSERT_NE(svg.find("id=\"" + id + "\""), std::string::npos) << id;
    }
    // Every element is closed: as many tag openings as endings, and no stray quotes.
    long opens = 0, closes = 0, quotes = 0;
    for (char c : svg) {
      opens += c == '<';
      closes += c == '>';
      quotes += c == '"';
    }
    ASSERT_EQ(opens, closes);
    ASSERT_EQ(quotes % 2, 0);
  }
}

TEST(Portrait, SkinColoursAreKnownTones) {
  std::set<std::string> tones;
  for (int s = 0; s < tovik::kSkinTones; ++s) {
    std::string c = tovik::portraitSkinColour(s);
    EXPECT_TRUE(std::regex_match(c, std::regex("#[0-9A-F]{6}"))) << c;
    tones.insert(c);
  }
  EXPECT_EQ(tones.size(), static_cast<size_t>(tovik::kSkinTones));
  EXPECT_STREQ(tovik::portraitSkinColour(-1), "");
  EXPECT_STREQ(tovik::portraitSkinColour(tovik::kSkinTones), "");
}

}  // namespace
