// The art library: the shipped manifest and its files, how entries are read, and that bad
// manifests or entries cost nothing more than the art they describe.
#include "platform/art.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/storage_test_dir.h"
#include "support/data_dir.h"

namespace {

using storage_test::ScratchDir;
using storage_test::spit;
using tovik::ArtLibrary;
using tovik::SpriteInfo;

std::filesystem::path artDir() { return tovik::test::dataDir() / "art"; }

// A tiny SVG whose size says which file it is.
std::string tinySvg(int w, int h) {
  // The same numbers give the same text, so a test can rebuild what it expects and compare strings
  // without parsing any SVG.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
         "\"><rect width=\"5\" height=\"5\" fill=\"#ff0000\"/></svg>";
}

// ---------------------------------------------------------------- the shipped art

struct Expected {
  const char* name;
  // Size of a single frame, also where the frames lie side by side in one strip file.
  int width, height;
  int frames;
  const char* group;
};

// What the screens draw with: the sizes the layouts are built around.
const Expected kShipped[] = {
    {"spr_button", 420, 120, 1, "menu"},
    {"spr_button_small", 260, 100, 1, "menu"},
    {"spr_btn_play", 460, 180, 1, "menu"},
    {"spr_nav_home", 140, 140, 1, "menu"},
    {"spr_nav_team", 140, 140, 1, "menu"},
    {"spr_nav_cups", 140, 140, 1, "menu"},
    {"spr_nav_market", 140, 140, 1, "menu"},
    {"spr_nav_shop", 140, 140, 1, "menu"},
    {"spr_nav_back", 140, 140, 1, "menu"},
    {"spr_nav_menu", 140, 140, 1, "menu"},
    {"spr_sound_on", 120, 120, 1, "menu"},
    {"spr_sound_off", 120, 120, 1, "menu"},
    {"spr_sfx_on", 120, 120, 1, "menu"},
    {"spr_sfx_off", 120, 120, 1, "menu"},
    {"spr_panel", 1100, 700, 1, "menu"},
    {"spr_panel_small", 700, 440, 1, "menu"},
    {"spr_toast", 420, 180, 2, "menu"},
    {"spr_bg_menu", 1750, 1000, 1, "menu"},
    {"spr_bg_startup", 1750, 1000, 1, "startup"},
    {"spr_bg_plain", 1750, 1000, 1, "menu"},
    {"spr_pitch", 1750, 1000, 1, "overig"},
    {"spr_coin", 96, 96, 1, "menu"},
    {"spr_burst", 260, 260, 8, "explosion"},
    {"spr_loading", 1750, 1000, 1, "startup"},
    {"spr_logo", 900, 420, 1, "startup"},
    {"spr_runner", 220, 260, 8, "startup"},
    {"spr_tovik", 420, 560, 2, "menu"},
    {"spr_tovik_blue", 420, 560, 2, "menu"},
    {"spr_tovik_red", 420, 560, 2, "menu"},
    {"spr_tovik_gold", 420, 560, 2, "menu"},
    {"spr_face_small", 96, 96, 4, "menu"},
    {"spr_header_bar", 1334, 110, 1, "menu"},
    {"spr_header_panel", 340, 84, 1, "menu"},
    {"spr_card_back", 150, 200, 1, "menu"},
    {"spr_card_shield", 60, 70, 1, "menu"},
    {"spr_letter_icons", 56, 56, 4, "menu"},
    {"spr_card_red", 44, 56, 1, "menu"},
    {"spr_card_yellow", 44, 56, 1, "menu"},
    {"spr_place", 120, 140, 1, "menu"},
    {"spr_dim", 1750, 1000, 1, "menu"},
    {"spr_popup_bg", 1100, 800, 1, "menu"},
    {"spr_colourbtn_green", 200, 170, 1, "menu"},
    {"spr_colourbtn_blue", 200, 170, 1, "menu"},
    {"spr_colourbtn_red", 200, 170, 1, "menu"},
    {"spr_icon_lasagna", 44, 44, 1, "menu"},
    {"spr_icon_drink", 44, 44, 1, "menu"},
    {"spr_stadium", 360, 170, 4, "menu"},
    {"spr_button_purple", 260, 100, 1, "menu"},
    {"spr_commentary_box", 1000, 150, 1, "match"},
    {"spr_tovik_reaction", 260, 260, 6, "match"},
    {"spr_live_event", 200, 200, 7, "match"},
    {"spr_live_penalty_miss", 180, 130, 1, "match"},
    {"spr_live_marker", 180, 72, 2, "match"},
    {"spr_live_runner", 120, 160, 11, "match"},
    {"spr_live_flyer", 200, 150, 5, "match"},
};

class ShippedArt : public ::testing::Test {
protected:
  // The fixture is built anew for each test, so each one loads the manifest itself. A fatal
  // failure here keeps the test body from running against an empty library.
  void SetUp() override { ASSERT_TRUE(art.load(artDir())) << "no art in " << artDir(); }
  ArtLibrary art;
};

TEST_F(ShippedArt, EverySpriteTheScreensUseIsListedWithItsSizeFramesAndGroup) {
  for (const auto& e : kShipped) {
    SCOPED_TRACE(e.name);
    const SpriteInfo* info = art.find(e.name);
    // Stops at the first missing sprite, since the checks below go through the pointer. Wrong
    // values are only noted, so one run reports them for all the sprites reached.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->width, e.width);
    EXPECT_EQ(info->height, e.height);
    EXPECT_EQ(info->frames, e.frames);
    EXPECT_EQ(info->group, e.group);
    // No generator is registered in this fixture, so the entry has to come from the manifest.
    EXPECT_FALSE(info->generated);
  }
}

TEST_F(ShippedArt, FullScreenPicturesAreDrawnFromTheTopLeftCorner) {
  // An entry without an origin gets its centre, which for 1750x1000 would be (875, 500). These
  // pictures therefore need an explicit 0, 0 in the manifest, or three quarters of each would fall
  // outside the screen when drawn at the corner.
  for (const char* name : {"spr_bg_menu", "spr_bg_startup", "spr_bg_plain", "spr_pitch", "spr_loading", "spr_dim"}) {
    SCOPED_TRACE(name);
    const SpriteInfo* info = art.find(name);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->originX, 0);
    EXPECT_EQ(info->originY, 0);
  }
  // The notification hangs below its anchor, centred on it.
  const SpriteInfo* toast = art.find("spr_toast");
  ASSERT_NE(toast, nullptr);
  // For the 420 wide toast this is 210. Dividing by 2.0 keeps the half pixel if the width ever
  // becomes odd.
  EXPECT_EQ(toast->originX, toast->width / 2.0);
  EXPECT_EQ(toast->originY, 0);
  // The header bar is laid from the top-left corner of the visible area.
  const SpriteInfo* bar = art.find("spr_header_bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->originX, 0);
  EXPECT_EQ(bar->originY, 0);
}

// Each file exists, declares the size the manifest gives it (a strip: all frames side by side)
// and keeps to what the game's SVG rasteriser draws.
TEST_F(ShippedArt, EveryListedFileIsAnSvgOfTheDeclaredSizeInTheDrawableSubset) {
  // The attributes must stand in the order width, height, viewBox, as whole numbers and with a
  // viewBox starting at 0 0. [^>]* keeps the match inside the opening tag, and \s keeps names that
  // merely end in "width" from counting. The raw string needs its own delimiter because the
  // pattern contains )" itself.
  const std::regex sizeRe(R"re(<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)"[^>]*\sviewBox="0 0 (\d+) (\d+)")re");
  // These are looked for as plain text anywhere in the file, so a mention inside an SVG comment
  // fails as well, and "<text" also catches "<textPath".
  const char* unsupported[] = {"<text", "<filter", "<mask", "<clipPath", "<use", "<style", "<pattern", "class=",
                               "<image", "<foreignObject"};
  int files = 0;
  for (const char* group : {"menu", "startup", "overig", "explosion"}) {
    for (const auto& name : art.namesInGroup(group)) {
      const SpriteInfo* info = art.find(name);
      ASSERT_NE(info, nullptr);
      for (int frame = 0; frame < info->frames; ++frame) {
        SCOPED_TRACE(name + " frame " + std::to_string(frame));
        // Kept in a named string because the match results point into it; they would dangle if the
        // text were a temporary.
        std::string text = art.svg(name, frame);
        ASSERT_FALSE(text.empty());
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, sizeRe)) << "no width/height/viewBox";
        int w = std::stoi(m[1]), h = std::stoi(m[2]);
        // A strip of 3 frames, each 30 wide, must be 90 wide; with one file per frame, each file
        // has the plain width.
        EXPECT_EQ(w, info->width * (info->strip ? info->frames : 1));
        EXPECT_EQ(h, info->height);
        // With a viewBox equal to the size, one drawing unit is one pixel and nothing is scaled.
        EXPECT_EQ(std::stoi(m[3]), w);
        EXPECT_EQ(std::stoi(m[4]), h);
        for (const char* bad : unsupported) EXPECT_EQ(text.find(bad), std::string::npos) << bad;
        ++files;
      }
    }
  }
  // Without this the test would pass when the groups came back empty and the loops never ran.
  EXPECT_GT(files, 0);
}

// Bare fractions in a bounding-box gradient are read as user units by the rasteriser, which
// paints the whole shape in the last stop colour.
TEST_F(ShippedArt, BoundingBoxGradientsUsePercentages) {
  // The lookahead passes over gradients that declare userSpaceOnUse, where plain numbers are
  // right. In the others a value made only of digits and dots up to the closing quote is caught:
  // "0.5", "1" and even "0" fail, while "50%" and "0%" pass.
  const std::regex fraction(R"re(<(linear|radial)Gradient(?![^>]*userSpaceOnUse)[^>]*\s(x1|y1|x2|y2|cx|cy|r|fx|fy)="[0-9.]+")re");
  for (const auto& e : kShipped) {
    const SpriteInfo* info = art.find(e.name);
    ASSERT_NE(info, nullptr);
    for (int frame = 0; frame < info->frames; ++frame)
      EXPECT_FALSE(std::regex_search(art.svg(e.name, frame), fraction)) << e.name << " frame " << frame;
  }
}

// Talking is the mouth opening and closing: two pictures in each shirt. The shirts differ.
TEST_F(ShippedArt, TovikTalksInEveryShirtAndTheShirtsDiffer) {
  // Equal texts collapse in the set, so four shirts with two frames each give 8 only if no two
  // drawings match. A strip returns the same text for each of its frames, so these sprites need
  // one file per frame.
  std::set<std::string> pictures;
  for (const char* name : {"spr_tovik", "spr_tovik_blue", "spr_tovik_red", "spr_tovik_gold"})
    for (int frame = 0; frame < 2; ++frame) pictures.insert(art.svg(name, frame));
  EXPECT_EQ(pictures.size(), 8u);
  std::set<std::string> faces, letters;
  // Four is the frame count the table above gives for both sprites. Each set is filled separately,
  // so a face is never compared with a letter.
  for (int frame = 0; frame < 4; ++frame) {
    faces.insert(art.svg("spr_face_small", frame));
    letters.insert(art.svg("spr_letter_icons", frame));
  }
  EXPECT_EQ(faces.size(), 4u);
  EXPECT_EQ(letters.size(), 4u);
}

// The stadium card picks its picture by the stadium level: each level its own drawing.
TEST_F(ShippedArt, StadiumHasItsOwnPictureAtEachLevel) {
  std::set<std::string> pictures;
  for (int level = 0; level < 4; ++level) pictures.insert(art.svg("spr_stadium", level));
  EXPECT_EQ(pictures.size(), 4u);
  // A frame that cannot be read comes back as an empty string, and a single one would still count
  // as a fourth distinct picture, so the size alone does not prove that all four exist.
  EXPECT_EQ(pictures.count(""), 0u);
}

TEST_F(ShippedArt, RunnerFramesAreEightDifferentPictures) {
  std::set<std::string> pictures;
  for (int frame = 0; frame < 8; ++frame) pictures.insert(art.svg("spr_runner", frame));
  // Two equal frames would make the run appear to stall for a step, and they would bring this
  // count down to 7.
  EXPECT_EQ(pictures.size(), 8u);
}

// ---------------------------------------------------------------- reading a manifest

class ManifestFixture : public ::testing::Test {
protected:
  // Only puts the file on disk. The library sees it at the next load, so tests write first and
  // load afterwards; a second write replaces the first manifest.
  void write(const std::string& manifest) { spit(dir.path() / "manifest.json", manifest); }
  void file(const std::string& name, const std::string& text) { spit(dir.path() / name, text); }
  ScratchDir dir;
  ArtLibrary art;
};

TEST_F(ManifestFixture, FramesComeFromOneFileEachOrFromOneStrip) {
  file("one.svg", tinySvg(10, 20));
  file("a.svg", tinySvg(11, 20));
  file("b.svg", tinySvg(12, 20));
  file("strip.svg", tinySvg(90, 30));
  // The first entry leaves out frames, origin, group and strip to show their defaults. The second
  // declares width 12 although a.svg is 11 wide: the manifest's size is taken as it stands and not
  // checked against the file.
  write(R"({"sprites": [
    {"name": "single", "file": "one.svg", "width": 10, "height": 20},
    {"name": "perframe", "files": ["a.svg", "b.svg"], "width": 12, "height": 20, "frames": 2,
     "originX": 3, "originY": 19.5, "group": "players"},
    {"name": "strip", "file": "strip.svg", "width": 30, "height": 30, "frames": 3, "strip": true,
     "group": "explosion"}
  ]})");
  ASSERT_TRUE(art.load(dir.path()));

  const SpriteInfo* single = art.find("single");
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->frames, 1);
  EXPECT_EQ(single->group, "menu");
  // Half of 10 by 20.
  EXPECT_EQ(single->originX, 5);  // centre unless told
  EXPECT_EQ(single->originY, 10);
  EXPECT_FALSE(single->strip);
  EXPECT_EQ(art.svg("single", 0), tinySvg(10, 20));
  // Frames count from 0, so a single picture has only frame 0. Asking past the end gives empty
  // text and no error.
  EXPECT_EQ(art.svg("single", 1), "");

  const SpriteInfo* perframe = art.find("perframe");
  ASSERT_NE(perframe, nullptr);
  EXPECT_EQ(perframe->originX, 3);
  EXPECT_EQ(perframe->originY, 19.5);
  EXPECT_EQ(art.svg("perframe", 0), tinySvg(11, 20));
  EXPECT_EQ(art.svg("perframe", 1), tinySvg(12, 20));
  EXPECT_EQ(art.svg("perframe", 2), "");
  // A negative frame is turned away just like one past the end, so callers need not check the
  // range first.
  EXPECT_EQ(art.svg("perframe", -1), "");

  // A strip hands out the whole file for each frame; the backend cuts the frame out.
  const SpriteInfo* strip = art.find("strip");
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->strip);
  // The file is 90 wide and the entry says 30, so the three frames start at 0, 30 and 60. Nothing
  // in the returned text tells which frame was asked for; the caller has to keep the number.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(art.svg("strip", frame), tinySvg(90, 30));
  EXPECT_EQ(art.svg("strip", 3), "");

  // Whole lists are compared, so a sprite that also turned up in a second group would fail here.
  EXPECT_EQ(art.namesInGroup("menu"), std::vector<std::string>{"single"});
  EXPECT_EQ(art.namesInGroup("players"), std::vector<std::string>{"perframe"});
  EXPECT_EQ(art.namesInGroup("explosion"), std::vector<std::string>{"strip"});
  EXPECT_TRUE(art.namesInGroup("match").empty());
  EXPECT_EQ(art.find("nothing"), nullptr);
  EXPECT_EQ(art.svg("nothing", 0), "");
}

TEST_F(ManifestFixture, AFileGoneFromDiskGivesEmptyArtNotACrash) {
  write(R"({"sprites": [{"name": "ghost", "file": "ghost.svg", "width": 10, "height": 10}]})");
  // Loading succeeds and the entry can be found even though its picture is not there. The gap
  // shows only when the text is asked for, so a found entry is no promise of a drawing.
  ASSERT_TRUE(art.load(dir.path()));
  ASSERT_NE(art.find("ghost"), nullptr);
  EXPECT_EQ(art.svg("ghost", 0), "");
}

TEST_F(ManifestFixture, LoadingAgainForgetsTheOldManifest) {
  file("one.svg", tinySvg(10, 10));
  write(R"({"sprites": [{"name": "old", "file": "one.svg", "width": 10, "height": 10}]})");
  ASSERT_TRUE(art.load(dir.path()));
  write(R"({"sprites": [{"name": "new", "file": "one.svg", "width": 10, "height": 10}]})");
  // The same library object is loaded a second time and the picture file is unchanged, so the old
  // name can vanish only because load drops the earlier entries.
  ASSERT_TRUE(art.load(dir.path()));
  EXPECT_EQ(art.find("old"), nullptr);
  EXPECT_NE(art.find("new"), nullptr);
}

struct BadManifest {
  const char* what;
  const char* text;  // nullptr: no manifest file at all
};

// The folder and library come from ManifestFixture, which already derives from testing::Test.
// Adding only the parameter interface avoids a second Test base, which TestWithParam would bring
// in.
class BadManifests : public ManifestFixture, public ::testing::WithParamInterface<BadManifest> {};

TEST_P(BadManifests, GiveAnEmptyLibrary) {
  // A null text leaves the folder without a manifest, while an empty text still writes a file of
  // zero bytes; these are two separate cases.
  if (GetParam().text) write(GetParam().text);
  // This also holds for a manifest that parses well but has no usable entry, such as the one whose
  // only sprite has width 0. One good entry is enough to make load succeed.
  EXPECT_FALSE(art.load(dir.path()));
  // After a failed load the library can still be asked: lookups answer with null, an empty list or
  // empty text.
  EXPECT_EQ(art.find("spr_button"), nullptr);
  EXPECT_TRUE(art.namesInGroup("menu").empty());
  EXPECT_EQ(art.svg("spr_button", 0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Art, BadManifests,
    ::testing::Values(BadManifest{"missing", nullptr}, BadManifest{"empty", ""},
                      BadManifest{"cut short", R"({"sprites": [{"name": "spr_button", "file": "b)"},
                      BadManifest{"not json", "sprites = button.svg"}, BadManifest{"a list", "[1, 2, 3]"},
                      BadManifest{"no sprites", R"({"sprite": []})"},
                      BadManifest{"sprites not a list", R"({"sprites": {"name": "spr_button"}})"},
                      BadManifest{"only broken entries",
                                  R"({"sprites": [{"name": "spr_button", "file": "b.svg", "width": 0, "height": 5}]})"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "cut short" becomes
      // "cut_short". Names must also differ from one another, so each new case needs its own
      // wording.
      std::string n = info.param.what;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

// A broken entry is skipped; the entries around it still load.
TEST_F(ManifestFixture, BrokenEntriesAreSkippedAndTheRestLoads) {
  file("ok.svg", tinySvg(10, 10));
  // ok.svg exists, so where an entry names only that file, its own flaw is what gets it dropped.
  // "sub/../../x.svg" goes down one folder and up two, ending outside the art folder, and spoils
  // its entry although the first file is fine. Separate files must match the frame count, so two
  // files for 3 frames fail, and a strip takes exactly one file.
  write(R"({"sprites": [
    {"name": "good", "file": "ok.svg", "width": 10, "height": 10},
    {"name": "escapes", "file": "../outside.svg", "width": 10, "height": 10},
    {"name": "absolute", "file": "/etc/passwd", "width": 10, "height": 10},
    {"name": "deep_escape", "files": ["ok.svg", "sub/../../x.svg"], "width": 10, "height": 10, "frames": 2},
    {"name": "no_size", "file": "ok.svg"},
    {"name": "negative", "file": "ok.svg", "width": -4, "height": 10},
    {"name": "text_size", "file": "ok.svg", "width": "ten", "height": 10},
    {"name": "frames_mismatch", "files": ["ok.svg", "ok.svg"], "width": 10, "height": 10, "frames": 3},
    {"name": "strip_two_files", "files": ["ok.svg", "ok.svg"], "width": 10, "height": 10, "frames": 2, "strip": true},
    {"name": "zero_frames", "file": "ok.svg", "width": 10, "height": 10, "frames": 0},
    {"name": "no_file", "width": 10, "height": 10},
    {"name": "", "file": "ok.svg", "width": 10, "height": 10},
    {"file": "ok.svg", "width": 10, "height": 10},
    {"name": "bad_group", "file": "ok.svg", "width": 10, "height": 10, "group": 7},
    {"name": "bad_strip", "file": "ok.svg", "width": 10, "height": 10, "strip": "yes"},
    "not an object",
    {"name": "also_good", "file": "ok.svg", "width": 10, "height": 10, "group": "overig"}
  ]})");
  ASSERT_TRUE(art.load(dir.path()));
  EXPECT_NE(art.find("good"), nullptr);
  EXPECT_NE(art.find("also_good"), nullptr);
  // The two entries without a usable name and the bare string cannot be looked up by name, so they
  // are missing from this list.
  for (const char* bad : {"escapes", "absolute", "deep_escape", "no_size", "negative", "text_size", "frames_mismatch",
                          "strip_two_files", "zero_frames", "no_file", "bad_group", "bad_strip"})
    EXPECT_EQ(art.find(bad), nullptr) << bad;
  // An entry that names no group lands in "menu", so a nameless sprite let through by mistake
  // would show up here beside "good".
  EXPECT_EQ(art.namesInGroup("menu"), std::vector<std::string>{"good"});
}

// ---------------------------------------------------------------- generated sprites

TEST_F(ManifestFixture, GeneratorsAnswerNamesTheManifestLacks) {
  file("ok.svg", tinySvg(10, 10));
  write(R"({"sprites": [{"name": "Spr_player_1", "file": "ok.svg", "width": 10, "height": 10}]})");
  ASSERT_TRUE(art.load(dir.path()));
  // Counts the questions put to the generator, including those it turns down.
  int calls = 0;
  art.addGenerator([&](const std::string& name, SpriteInfo& info) -> std::optional<std::string> {
    ++calls;
    // With start position 0, rfind looks only at the beginning of the name, which makes this a
    // prefix test. Returning nullopt means the name is not this generator's.
    if (name.rfind("Spr_player_", 0) != 0) return std::nullopt;
    info.width = 80;
    info.height = 90;
    info.originX = 40;
    info.originY = 45;
    info.group = "players";
    // The name is put into the text, so a picture remembered under the wrong name would show in
    // the comparison below.
    return tinySvg(80, 90) + "<!--" + name + "-->";
  });

  // The manifest's own entry wins over the generator.
  EXPECT_EQ(art.svg("Spr_player_1", 0), tinySvg(10, 10));
  // The generator would have accepted this name, so a count of zero shows that the manifest is
  // consulted first and the generator is not even asked.
  EXPECT_EQ(calls, 0);

  const SpriteInfo* info = art.find("Spr_player_7");
  ASSERT_NE(info, nullptr);
  // The generator set neither this flag nor the name and frame count checked next; the library
  // fills them in.
  EXPECT_TRUE(info->generated);
  EXPECT_EQ(info->name, "Spr_player_7");
  EXPECT_EQ(info->width, 80);
  EXPECT_EQ(info->frames, 1);
  EXPECT_EQ(info->group, "players");
  EXPECT_EQ(art.find("Spr_player_7"), info);  // asked once, then remembered
  EXPECT_EQ(art.svg("Spr_player_7", 0), tinySvg(80, 90) + "<!--Spr_player_7-->");
  // A generated sprite has one frame here, so frame 1 is refused just as for a manifest entry.
  EXPECT_EQ(art.svg("Spr_player_7", 1), "");

  // Each generator may decline, and then the name is as unknown as it would be without generators.
  EXPECT_EQ(art.find("spr_unknown"), nullptr);
  EXPECT_EQ(art.svg("spr_unknown", 0), "");

  // A generated sprite joins its group once it has been asked for. Spr_player_1 is absent because
  // its manifest entry names no group and so belongs to "menu".
  std::vector<std::string> players = art.namesInGroup("players");
  EXPECT_EQ(players, std::vector<std::string>{"Spr_player_7"});
}

TEST(ArtGenerators, WorkWithoutAnyManifest) {
  ArtLibrary art;
  // A failed load must leave the library usable, since the generator is added after it and has to
  // answer on its own.
  EXPECT_FALSE(art.load("/nonexistent/art/folder"));
  art.addGenerator([](const std::string& name, SpriteInfo& info) -> std::optional<std::string> {
    // The group and origin are left unset for this name, so the group checked below is the
    // library's default.
    if (name != "Spr_player_3") return std::nullopt;
    info.width = 50;
    info.height = 50;
    return tinySvg(50, 50);
  });
  ASSERT_NE(art.find("Spr_player_3"), nullptr);
  EXPECT_EQ(art.find("Spr_player_3")->group, "menu");
  EXPECT_EQ(art.svg("Spr_player_3", 0), tinySvg(50, 50));
}

}  // namespace
