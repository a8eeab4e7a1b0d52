// What the desktop canvas puts on the screen, read back pixel by pixel.
#include "platform/sdl/sdl_canvas.h"

#include <algorithm>

#include "sdl_fixture.h"

namespace tovik::sdl::testing {
namespace {

// A 1334 x 750 window shows the play area from (208, 125), one pixel a unit: play (x, y) is
// pixel (x - 208, y - 125).
constexpr double kCamX = 208, kCamY = 125;

// Each case checks two pixels, given as window pixels with 0xRRGGBB colours, because a single one
// could match by chance when the picture is mirrored or turned. The text in what also becomes the
// test's name through nameOf, so it has to stay unique once spaces and punctuation are dropped.
struct SpriteCase {
  const char* what;
  SpriteDraw draw;  // at pixel (500, 300) unless moved
  int px1, py1;
  std::uint32_t at1;
  int px2, py2;
  std::uint32_t at2;
};

// Adding the camera corner cancels the view's offset, so the box's centre lands on pixel (500,
// 300). At scale 2 it covers 400..600 x 250..350, which is why the doubled case can look at x =
// 405 and y = 340, both outside the plain box.
SpriteDraw boxAt(double xscale = 1, double yscale = 1) {
  SpriteDraw d;
  d.name = "box";
  d.x = kCamX + 500;
  d.y = kCamY + 300;
  d.xscale = xscale;
  d.yscale = yscale;
  return d;
}

// Works on its own copy and returns it, so a changed sprite can be written as one expression
// inside the list of cases.
SpriteDraw with(SpriteDraw d, const std::function<void(SpriteDraw&)>& f) {
  f(d);
  return d;
}

// SdlFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SpriteDrawing : public SdlFixture, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpriteDrawing, LandsWhereAndHowItShould) {
  open();
  const SpriteCase& c = GetParam();
  // Capturing by reference is fine here: the parameter outlives the test body, and the frames that
  // call this run inside it.
  scene().play = [&](Canvas& cv) { cv.sprite(c.draw); };
  frames(2);
  auto s = shot();
  // Shot::at reads through the surface pointer unchecked, so a frame that could not be read must
  // end the test here.
  ASSERT_TRUE(s->s);
  EXPECT_TRUE(near(s->at(c.px1, c.py1), c.at1)) << c.what << " at " << c.px1 << "," << c.py1;
  EXPECT_TRUE(near(s->at(c.px2, c.py2), c.at2)) << c.what << " at " << c.px2 << "," << c.py2;
}

// Tint multiplies channel by channel: red leaves white as red and turns blue black. Half opacity
// over the black ground halves each channel, 255 to about 128 (0x80), and the tolerance in near
// takes up the rounding.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteDrawing,
    ::testing::Values(
        // Origin at the centre: 450..550 x 275..325.
        SpriteCase{"plain", boxAt(), 470, 300, 0x0000FF, 530, 300, 0xFFFFFF},
        SpriteCase{"outside stays black", boxAt(), 440, 300, 0x000000, 500, 330, 0x000000},
        SpriteCase{"mirrored", boxAt(-1, 1), 470, 300, 0xFFFFFF, 530, 300, 0x0000FF},
        SpriteCase{"doubled", boxAt(2, 2), 405, 300, 0x0000FF, 595, 340, 0xFFFFFF},
        SpriteCase{"half turn", with(boxAt(), [](SpriteDraw& d) { d.rotation = 180; }), 470, 300, 0xFFFFFF, 530,
                   300, 0x0000FF},
        // A quarter turn counter-clockwise puts the white half on top: 475..525 x 250..350.
        SpriteCase{"quarter turn", with(boxAt(), [](SpriteDraw& d) { d.rotation = 90; }), 500, 270, 0xFFFFFF, 500,
                   330, 0x0000FF},
        SpriteCase{"tinted red", with(boxAt(), [](SpriteDraw& d) { d.tint = Color::rgb(255, 0, 0); }), 470, 300,
                   0x000000, 530, 300, 0xFF0000},
        SpriteCase{"silhouette", with(boxAt(), [](SpriteDraw& d) {
                     // Both halves must take the flat tint colour. An ordinary yellow tint would
                     // leave the blue half black, so the pixel at 470 tells the two apart.
                     d.silhouette = true;
                     d.tint = Color::rgb(255, 255, 0);
                   }),
                   470, 300, 0xFFFF00, 530, 300, 0xFFFF00},
        SpriteCase{"half opaque", with(boxAt(), [](SpriteDraw& d) { d.alpha = 0.5; }), 470, 300, 0x000080, 530, 300,
                   0x808080},
        SpriteCase{"strip frame 1", with(boxAt(), [](SpriteDraw& d) {
                     // One 40 x 40 frame centred on (500, 300) covers 480..520 x 280..320, so both
                     // pixels lie inside it.
                     d.name = "strip";
                     d.frame = 1;
                   }),
                   500, 300, 0xFF00FF, 515, 300, 0xFF00FF},
        SpriteCase{"strip frame 0", with(boxAt(), [](SpriteDraw& d) { d.name = "strip"; }), 485, 285, 0xFFFF00, 515,
                   315, 0xFFFF00},
        // Frames wrap round, as an animation counter does.
        SpriteCase{"strip frame 3", with(boxAt(), [](SpriteDraw& d) {
                     // With two frames, 3 wraps to 3 mod 2 = 1, the magenta one. Were the whole
                     // strip drawn instead, x = 485 would fall in its yellow half.
                     d.name = "strip";
                     d.frame = 3;
                   }),
                   500, 300, 0xFF00FF, 485, 315, 0xFF00FF}),
    nameOf<SpriteCase>);

// The overlay ignores the camera: a box at (100, 100) covers pixels 50..150 across, blue up to 100
// and white after it. No kCamX is added, unlike in the play area.
TEST_F(SdlFixture, OverlayUsesInterfaceUnits) {
  open();
  scene().overlay = [](Canvas& cv) {
    SpriteDraw d;
    d.name = "box";
    d.x = 100;
    d.y = 100;
    cv.sprite(d);
  };
  frames(1);
  auto s = shot();
  EXPECT_TRUE(near(s->at(70, 100), 0x0000FF));
  EXPECT_TRUE(near(s->at(130, 100), 0xFFFFFF));
}

TEST_F(SdlFixture, WidePhoneScalesThePlayArea) {
  // 2340 x 1080 shows 1625 x 750 units from (62, 125): 1.44 pixels a unit.
  open(2340, 1080);
  scene().play = [](Canvas& cv) {
    SpriteDraw d;
    d.name = "box";
    // The wider view keeps the same middle, x = 875, so its left edge moves from 208 to about 875
    // - 1625 / 2 = 62.
    d.x = 62 + 500;
    d.y = 125 + 300;
    cv.sprite(d);
  };
  frames(1);
  auto s = shot();
  ASSERT_EQ(s->s->w, 2340);
  ASSERT_EQ(s->s->h, 1080);
  // 500 and 300 units from the view's corner become 500 * 1.44 = 720 and 300 * 1.44 = 432 pixels.
  // The box is 144 pixels wide, so 60 to either side is inside and 80 is outside.
  EXPECT_TRUE(near(s->at(720 - 60, 432), 0x0000FF));  // the box spans 648..792
  EXPECT_TRUE(near(s->at(720 + 60, 432), 0xFFFFFF));
  EXPECT_TRUE(near(s->at(720 + 80, 432), 0x000000));
}

TEST_F(SdlFixture, UnknownSpriteDrawsNothingAndIsLoggedOnce) {
  open();
  scene().play = [](Canvas& cv) {
    SpriteDraw d;
    d.name = "no_such_sprite";
    d.x = kCamX + 500;
    d.y = kCamY + 300;
    cv.sprite(d);
  };
  // Three frames ask for the missing sprite three times, so a log line for each draw would be
  // counted as 3.
  frames(3);
  auto s = shot();
  EXPECT_EQ(s->at(500, 300), 0u);
  const auto& lines = host_->log().lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("no_such_sprite") != std::string::npos; }),
            1);
}

// One pixel is enough for a shape; where both the inside and the edge matter, as with the outline,
// there are two cases.
struct ShapeCase {
  const char* what;
  std::function<void(Canvas&)> draw;  // on the overlay: one unit a pixel
  int px, py;
  std::uint32_t want;
};

class Shapes : public SdlFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, Pixels) {
  open();
  const ShapeCase& c = GetParam();
  scene().overlay = c.draw;
  frames(1);
  auto s = shot();
  EXPECT_TRUE(near(s->at(c.px, c.py), c.want)) << c.what;
}

// Makes a drawing function for one fill level. The inner lambda copies percent and back because it
// runs long after barAt has returned. The bar spans x = 100..300, so the fill ends at 100 + 2 *
// percent: 150 for 25, with x = 120 inside the fill and x = 200 beyond it.
auto barAt = [](double percent, bool back) {
  return [=](Canvas& cv) {
    cv.bar(100, 100, 300, 120, percent, Color::rgb(72, 0, 85), Color::rgb(255, 0, 0), Color::rgb(0, 255, 0), back);
  };
};

// The colour's top byte and the alpha argument multiply: 0x80 is about a half, so full red over
// black gives 0x80, and a further 0.5 gives 0x40. At 25 percent the bar's colour is 255 * 0.75 =
// 191 (0xBF) red and 255 * 0.25 = 64 (0x40) green. Percentages outside 0..100 are held to the
// nearer end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shapes,
    ::testing::Values(
        ShapeCase{"filled rect", [](Canvas& cv) { cv.rect(100, 100, 200, 150, Color::rgb(0, 204, 0), 1, false); },
                  150, 125, 0x00CC00},
        ShapeCase{"corners in any order",
                  [](Canvas& cv) { cv.rect(200, 150, 100, 100, Color::rgb(0, 204, 0), 1, false); }, 150, 125,
                  0x00CC00},
        ShapeCase{"opacity from the colour's top byte",
                  [](Canvas& cv) { cv.rect(100, 100, 200, 150, Color::fromArgb(0x80FF0000u), 1, false); }, 150,
                  125, 0x800000},
        ShapeCase{"opacity from both",
                  [](Canvas& cv) { cv.rect(100, 100, 200, 150, Color::fromArgb(0x80FF0000u), 0.5, false); }, 150,
                  125, 0x400000},
        ShapeCase{"outline leaves the inside", [](Canvas& cv) { cv.rect(100, 100, 200, 150, colors::white, 1, true); },
                  150, 125, 0x000000},
        ShapeCase{"outline edge", [](Canvas& cv) { cv.rect(100, 100, 200, 150, colors::white, 1, true); }, 100, 125,
                  0xFFFFFF},
        // A quarter full: a quarter of the way from red to green.
        ShapeCase{"bar fill", barAt(25, true), 120, 110, 0xBF4000},
        ShapeCase{"bar ground beyond the fill", barAt(25, true), 200, 110, 0x480055},
        ShapeCase{"bar without ground", barAt(25, false), 200, 110, 0x000000},
        ShapeCase{"bar full", barAt(100, false), 295, 110, 0x00FF00},
        ShapeCase{"bar over full is full", barAt(250, false), 295, 110, 0x00FF00},
        ShapeCase{"bar below empty is empty", barAt(-20, true), 105, 110, 0x480055}),
    nameOf<ShapeCase>);

// The bounding box of non-black pixels.
struct Ink {
  // The box starts inside out, so the first inked pixel sets all four sides through min and max.
  // If none is found x2 stays -1, which is what any() looks for. The bounds are inclusive.
  int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
  bool any() const { return x2 >= 0; }
};
// Relies on a black background: every pixel that is not exactly black counts as ink, faint
// antialiased edges included. A scene that fills the ground would make the box as large as the
// window.
Ink inkOf(const Shot& s) {
  Ink k;
  for (int y = 0; y < s.s->h; ++y)
    for (int x = 0; x < s.s->w; ++x)
      if (s.at(x, y)) {
        k.x1 = std::min(k.x1, x);
        k.y1 = std::min(k.y1, y);
        k.x2 = std::max(k.x2, x);
        k.y2 = std::max(k.y2, y);
      }
  return k;
}

struct TextCase {
  const char* what;
  HAlign h;
  VAlign v;
  double scale;
};

class TextPlacement : public SdlFixture, public ::testing::WithParamInterface<TextCase> {};

// Works out from the measured size where the text's box should lie for each alignment, then checks
// that the ink found on the screen stays within it.
TEST_P(TextPlacement, InkSitsByTheAnchor) {
  open();
  const TextCase& c = GetParam();
  TextDraw t;
  t.text = "GOAL 42";
  t.font = Font::Title32;
  t.x = 600;
  t.y = 300;
  t.halign = c.h;
  t.valign = c.v;
  t.scale = c.scale;
  t.color = Color::rgb(255, 127, 0);
  // Measured without the draw's scale, so the scale is multiplied in below before comparing.
  Size size = host_->canvas().textSize(t.text, t.font, -1, -1);
  scene().overlay = [&](Canvas& cv) { cv.text(t); };
  frames(1);
  auto s = shot();
  Ink k = inkOf(*s);
  ASSERT_TRUE(k.any()) << c.what;
  double w = size.w * c.scale, h = size.h * c.scale;
  // The anchor is the left end, the middle or the right end of the text. For a width of 200, the
  // box would start at 600, 500 or 400.
  double left = c.h == HAlign::Left ? 600 : c.h == HAlign::Center ? 600 - w / 2 : 600 - w;
  double top = c.v == VAlign::Top ? 300 : c.v == VAlign::Middle ? 300 - h / 2 : 300 - h;
  // Two pixels of slack on each side allow for rounding and soft edges.
  EXPECT_GE(k.x1, left - 2) << c.what;
  EXPECT_LE(k.x2, left + w + 2) << c.what;
  EXPECT_GE(k.y1, top - 2) << c.what;
  EXPECT_LE(k.y2, top + h + 2) << c.what;
  // A speck inside the box would pass the four limits above, so the width needs a lower limit too.
  EXPECT_GT(k.x2 - k.x1, w * 0.8) << c.what;  // the ink fills most of the measured width
  // The text's own colour, not white.
  bool orange = false;
  // Both loops test the flag, because the inner one overwrites it at each pixel and a hit would
  // otherwise be lost. The tight tolerance accepts only pixels the glyph covers almost fully;
  // blended edges are darker.
  for (int y = k.y1; y <= k.y2 && !orange; ++y)
    for (int x = k.x1; x <= k.x2 && !orange; ++x) orange = near(s->at(x, y), 0xFF7F00, 2);
  EXPECT_TRUE(orange) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, TextPlacement,
                         ::testing::Values(TextCase{"left top", HAlign::Left, VAlign::Top, 1},
                                           TextCase{"centre middle", HAlign::Center, VAlign::Middle, 1},
                                           TextCase{"right bottom", HAlign::Right, VAlign::Bottom, 1},
                                           TextCase{"centre middle doubled", HAlign::Center, VAlign::Middle, 2},
                                           TextCase{"left top shrunk", HAlign::Left, VAlign::Top, 0.5}),
                         nameOf<TextCase>);

TEST_F(SdlFixture, WrappingAndLineSpacingShapeTheMeasure) {
  open();
  Canvas& cv = host_->canvas();
  Size one = cv.textSize("TEAM BOOST", Font::Body24, -1, -1);
  // Measuring the word gives a limit that suits whatever size the font has: one unit more than
  // BOOST fits that word but not the whole line.
  Size word = cv.textSize("BOOST", Font::Body24, -1, -1);
  // Wrapped narrower than the line: two lines, 50 apart, as wide as the widest word.
  Size two = cv.textSize("TEAM BOOST", Font::Body24, word.w + 1, 50);
  EXPECT_NEAR(two.w, word.w, 1);
  // The spacing counts from one line to the next, so two lines take one step of 50 plus the height
  // of a single line.
  EXPECT_NEAR(two.h, 50 + one.h, 1);
  // A line break in the text starts a line too; a word wider than the limit keeps its own line.
  Size three = cv.textSize("A\nSUPERCALIFRAGILISTIC B", Font::Body24, 40, 30);
  // The lines are A, the long word and B: two steps of 30 plus one line's height.
  EXPECT_NEAR(three.h, 3 * 30 - 30 + one.h, 1);
  EXPECT_GT(three.w, 40);
  // Measures are in units, whatever the window's pixels.
  EXPECT_GT(one.w, 50);
  EXPECT_LT(one.w, 400);
}

TEST_F(SdlFixture, GlyphsTheGameFontLacksComeFromTheFallback) {
  open();
  // Drawn through the fallback, the text still shows ink.
  scene().overlay = [](Canvas& cv) {
    TextDraw t;
    t.text = "\xE2\x98\x85";  // a star: no glyph in the score font
    t.font = Font::Score100;
    t.x = 200;
    t.y = 200;
    cv.text(t);
  };
  frames(1);
  // The temporary Shot lives until the end of the whole expression, so inkOf can read it by
  // reference.
  EXPECT_TRUE(inkOf(*shot()).any());
}

// No backend is opened here, so the test starts and stops SDL_ttf itself.
TEST(FontRuns, SplitByWhichFontHasTheGlyph) {
  ASSERT_EQ(TTF_Init(), 0);
  {
    // The inner block destroys f before TTF_Quit, since SDL_ttf fonts must not be closed after the
    // library has shut down.
    Fonts f(findFonts(nullptr, {}));
    ASSERT_TRUE(f.usable(Font::Score100));
    // The score font has capitals but no star.
    auto runs = f.splitRuns(Font::Score100, 40, "AB \xE2\x98\x85\xE2\x98\x85 CD");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(runs[0].fallback);
    EXPECT_TRUE(runs[1].fallback);
    // The space after the stars stays in their run rather than starting a new one, so the text
    // splits into three runs and the last is exactly CD.
    EXPECT_EQ(runs[1].text, "\xE2\x98\x85\xE2\x98\x85 ");
    EXPECT_FALSE(runs[2].fallback);
    EXPECT_EQ(runs[2].text, "CD");
    auto plain = f.splitRuns(Font::Body24, 24, "Plain text");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_FALSE(plain[0].fallback);
  }
  TTF_Quit();
}

// A component that, while drawing, captures the frame before and shows it.
TEST_F(SdlFixture, CaptureHoldsTheLastFinishedFrame) {
  open();
  // Counts overlay draws, so each frame can do something different.
  int drawn = 0;
  ImageId captured = 0;
  scene().overlay = [&](Canvas& cv) {
    ++drawn;
    if (drawn == 1) cv.rect(0, 0, 100, 100, Color::rgb(0, 0, 255), 1, false);  // frame 1: a blue square
    if (drawn == 2) {
      captured = cv.captureLastFrame();  // frame 2 draws nothing of its own...
      cv.image(captured, 500, 0, 1, 1, 1);  // ...but shows frame 1 moved right
    }
  };
  frames(2);
  ASSERT_NE(captured, 0);
  Canvas& cv = host_->canvas();
  EXPECT_EQ(cv.imageSize(captured).w, 1334);
  EXPECT_EQ(cv.imageSize(captured).h, 750);
  EXPECT_EQ(cv.liveImages(), 1);
  auto s = shot();
  // The square from 0..100 reappears at 500..600. Black at (50, 50) shows that frame 2 began empty
  // and that the blue comes from the capture alone.
  EXPECT_TRUE(near(s->at(550, 50), 0x0000FF));
  EXPECT_TRUE(near(s->at(50, 50), 0x000000));
  cv.freeImage(captured);
  EXPECT_EQ(cv.liveImages(), 0);
  // A freed id measures as zero wide instead of failing.
  EXPECT_EQ(cv.imageSize(captured).w, 0);
}

TEST_F(SdlFixture, CapturedImageScalesAndMirrors) {
  open();
  int drawn = 0;
  ImageId img = 0;
  scene().overlay = [&](Canvas& cv) {
    ++drawn;
    if (drawn == 1) cv.rect(0, 0, 100, 100, Color::rgb(255, 0, 0), 1, false);
    if (drawn == 2) img = cv.captureLastFrame();
    // A negative scale draws leftwards from the anchor: source x lands at 1334 - x / 2, so the red
    // square covers 1284..1334 x 0..50. That puts x = 1310 inside it and x = 1270 just outside.
    if (drawn >= 2) cv.image(img, 1334, 0, -0.5, 0.5, 1);  // mirrored, half size: red at the right edge
  };
  frames(3);
  auto s = shot();
  EXPECT_TRUE(near(s->at(1310, 25), 0xFF0000));
  EXPECT_TRUE(near(s->at(1270, 25), 0x000000));
  EXPECT_TRUE(near(s->at(25, 25), 0x000000));
}

TEST_F(SdlFixture, GroupsLoadAheadAndRelease) {
  open();
  Canvas& cv = host_->canvas();
  cv.loadGroup("test");
  // The cache count is asked of the backend's own canvas. The manifest puts both box and strip in
  // this group, hence at least two.
  int loaded = backend_->canvas().cachedSprites();
  EXPECT_GE(loaded, 2);
  cv.releaseGroup("test");
  EXPECT_EQ(backend_->canvas().cachedSprites(), 0);
  // Drawn again after a release: simply loaded again.
  scene().play = [](Canvas& c) {
    SpriteDraw d;
    d.name = "box";
    d.x = kCamX + 500;
    d.y = kCamY + 300;
    c.sprite(d);
  };
  frames(1);
  EXPECT_TRUE(near(shot()->at(470, 300), 0x0000FF));
}

// Scales are sorted into steps so that a slowly growing sprite does not need a new picture for
// each tiny change. Steps must still be fine enough to keep 0.5 and 1.0 apart, and they round
// upwards, so a picture is shrunk to fit and not enlarged.
TEST(ScaleBuckets, SmallChangesShareAPicture) {
  EXPECT_EQ(scaleBucket(1.0), 0);
  EXPECT_EQ(scaleBucket(0.8), scaleBucket(0.81));
  EXPECT_EQ(scaleBucket(0.86), scaleBucket(0.9));
  EXPECT_NE(scaleBucket(0.5), scaleBucket(1.0));
  // A bucket is never smaller than the scale it stands for: no blur from enlarging.
  for (double s : {0.1, 0.37, 0.8, 1.0, 1.01, 1.44, 3.3})
    EXPECT_GE(bucketScale(scaleBucket(s)), s - 1e-9) << s;
}

}  // namespace
}  // namespace tovik::sdl::testing
