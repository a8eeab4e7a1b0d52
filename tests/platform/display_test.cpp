#include "platform/display.h"

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace tovik {
namespace {

struct FitCase {
  int w, h;
  int viewW, viewH;  // camera size = interface size
  int camX, camY;
};

class DisplayFitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(DisplayFitTable, CameraInterfaceAndSurface) {
  const FitCase& c = GetParam();
  DisplayFit f = fitDisplay(c.w, c.h);
  ASSERT_TRUE(f.landscape);
  EXPECT_EQ(f.cameraW, c.viewW);
  EXPECT_EQ(f.cameraH, c.viewH);
  EXPECT_EQ(f.cameraX, c.camX);
  EXPECT_EQ(f.cameraY, c.camY);

  View v;
  applyDisplayFit(f, v);
  EXPECT_EQ(v.x, c.camX);
  EXPECT_EQ(v.y, c.camY);
  EXPECT_EQ(v.w, c.viewW);
  EXPECT_EQ(v.h, c.viewH);
  EXPECT_EQ(v.ifaceW, c.viewW);
  EXPECT_EQ(v.ifaceH, c.viewH);
  EXPECT_EQ(v.surfaceW, c.w);
  EXPECT_EQ(v.surfaceH, c.h);
}

INSTANTIATE_TEST_SUITE_P(Windows, DisplayFitTable,
                         ::testing::Values(FitCase{2340, 1080, 1625, 750, 62, 125},
                                           FitCase{1334, 750, 1334, 750, 208, 125},
                                           // exactly 16:9: one unit narrower than the safe area
                                           FitCase{1920, 1080, 1333, 750, 208, 125},
                                           FitCase{1024, 768, 1334, 1000, 208, -1},
                                           // taller than the play area
                                           FitCase{1280, 1024, 1334, 1067, 208, -34}),
                         [](const auto& i) { return std::to_string(i.param.w) + "x" + std::to_string(i.param.h); });

TEST(DisplayFit, UnroundedViewAndCornerInTheWindow) {
  DisplayFit f = fitDisplay(1920, 1080);
  EXPECT_NEAR(f.viewW, 1333.333333, 1e-5);
  EXPECT_DOUBLE_EQ(f.viewH, 750);
  EXPECT_EQ(f.topLeftX, 293);  // floor((1920 - 1333.33) / 2)
  EXPECT_EQ(f.topLeftY, 165);

  DisplayFit g = fitDisplay(1024, 768);
  EXPECT_NEAR(g.viewH, 1000.5, 1e-9);
  EXPECT_EQ(g.topLeftY, -117);  // floor((768 - 1000.5) / 2)
}

TEST(DisplayFit, PortraitAndSquareLeaveTheViewAlone) {
  for (auto [w, h] : {std::pair{750, 1334}, std::pair{1000, 1000}, std::pair{0, 0}}) {
    DisplayFit f = fitDisplay(w, h);
    EXPECT_FALSE(f.landscape) << w << "x" << h;
    View v;
    v.x = 10;
    v.ifaceW = 999;
    v.surfaceW = 640;
    applyDisplayFit(f, v);
    EXPECT_EQ(v.x, 10);
    EXPECT_EQ(v.w, 1334);
    EXPECT_EQ(v.ifaceW, 999);
    EXPECT_EQ(v.surfaceW, 640);
  }
}

struct MapCase {
  const char* what;
  int startW, startH;   // window at start: the surface
  int nowW, nowH;       // window now
  double wx, wy;        // a window pixel
  double playX, playY;  // expected play-area point
  double ovX, ovY;      // expected overlay point
};

class PointMapping : public ::testing::TestWithParam<MapCase> {};

TEST_P(PointMapping, WindowPixelToUnits) {
  const MapCase& c = GetParam();
  View v;
  applyDisplayFit(fitDisplay(c.startW, c.startH), v);
  Point p = windowToPlay(v, c.nowW, c.nowH, c.wx, c.wy);
  EXPECT_NEAR(p.x, c.playX, 1e-6) << c.what;
  EXPECT_NEAR(p.y, c.playY, 1e-6) << c.what;
  Point o = windowToOverlay(v, c.nowW, c.nowH, c.wx, c.wy);
  EXPECT_NEAR(o.x, c.ovX, 1e-6) << c.what;
  EXPECT_NEAR(o.y, c.ovY, 1e-6) << c.what;
  // The overlay point and the play point name the same place.
  Point back = v.overlayToPlay(o.x, o.y);
  EXPECT_NEAR(back.x, p.x, 1e-6) << c.what;
  EXPECT_NEAR(back.y, p.y, 1e-6) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PointMapping,
    ::testing::Values(
        MapCase{"safe size, corner", 1334, 750, 1334, 750, 0, 0, 208, 125, 0, 0},
        MapCase{"safe size, centre", 1334, 750, 1334, 750, 667, 375, 875, 500, 667, 375},
        // 2340x1080 shows 1625x750 units: 1.44 pixels per unit.
        MapCase{"wide phone", 2340, 1080, 2340, 1080, 1170, 540, 874.5, 500, 812.5, 375},
        // Doubled after start: same picture, twice the pixels.
        MapCase{"doubled", 1334, 750, 2668, 1500, 1334, 750, 875, 500, 667, 375},
        // Made taller: bars above and below, 1334x750 picture centred at y 125..875.
        MapCase{"taller, picture corner", 1334, 750, 1334, 1000, 0, 125, 208, 125, 0, 0},
        MapCase{"taller, on the top bar", 1334, 750, 1334, 1000, 0, 25, 208, 25, 0, -100},
        // Made wider: bars left and right, picture 1334 wide at x 333..1667.
        MapCase{"wider, picture corner", 1334, 750, 2000, 750, 333, 0, 208, 125, 0, 0},
        MapCase{"wider, picture right edge", 1334, 750, 2000, 750, 1667, 750, 1542, 875, 1334, 750},
        // Shrunk to half height and wider: scale 0.5, picture 667x375 centred.
        MapCase{"smaller", 1334, 750, 1000, 375, 500, 187.5, 875, 500, 667, 375}),
    [](const auto& i) {
      std::string n;
      for (const char* p = i.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
      return n;
    });

TEST(Letterbox, FitsWholeWithBars) {
  Letterbox b = letterbox(1334, 750, 1334, 1000);
  EXPECT_DOUBLE_EQ(b.scale, 1);
  EXPECT_DOUBLE_EQ(b.x, 0);
  EXPECT_DOUBLE_EQ(b.y, 125);
  Letterbox s = letterbox(1334, 750, 667, 375);
  EXPECT_DOUBLE_EQ(s.scale, 0.5);
  EXPECT_DOUBLE_EQ(s.w, 667);
  EXPECT_DOUBLE_EQ(s.h, 375);
  // A minimised window reports 0x0: nothing to divide by.
  Letterbox z = letterbox(1334, 750, 0, 0);
  EXPECT_DOUBLE_EQ(z.w, 0);
  EXPECT_DOUBLE_EQ(z.scale, 1);
}

}  // namespace
}  // namespace tovik
