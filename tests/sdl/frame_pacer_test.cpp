/*
 * Feeds a frame pacer made-up refresh intervals, with no display or real clock, and checks how
 * many logic frames come out and what a reset clears.
 */
#include "platform/sdl/frame_pacer.h"

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace tovik::sdl {
namespace {

struct PaceCase {
  const char* what;
  double interval;  // seconds between display refreshes
  int refreshes;
  int frames;       // logic frames run over them
};

class Pacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(Pacing, SixtyLogicFramesASecond) {
  const PaceCase& c = GetParam();
  // One pacer serves the whole run, so fractions must carry over: at 144 Hz a refresh is worth
  // about 0.417 frames, and 1440 make 600.
  FramePacer p;
  int total = 0;
  for (int i = 0; i < c.refreshes; ++i) {
    int n = p.advance(c.interval);
    EXPECT_LE(n, FramePacer::kMaxFrames);
    total += n;
  }
  EXPECT_EQ(total, c.frames) << c.what;
}

// In the jitter case 600 excesses of 0.0004 s add up to 0.24 s, about 14 frames, which must not
// show in the total.
INSTANTIATE_TEST_SUITE_P(
    Displays, Pacing,
    ::testing::Values(PaceCase{"60 Hz", 1.0 / 60, 600, 600},
                      PaceCase{"60 Hz with jitter read as one frame", 1.0 / 60 + 0.0004, 600, 600},
                      PaceCase{"120 Hz", 1.0 / 120, 1200, 600}, PaceCase{"144 Hz", 1.0 / 144, 1440, 600},
                      PaceCase{"30 Hz", 1.0 / 30, 300, 600},
                      // A one-second stall runs a few frames, not sixty.
                      PaceCase{"stall", 1.0, 1, FramePacer::kMaxFrames},
                      PaceCase{"clock going back", -1.0, 5, 0}),
    [](const auto& i) {
      // gtest test names take no spaces, so "60 Hz" becomes 60Hz.
      std::string n;
      for (const char* p = i.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
      return n;
    });

TEST(Pacing, NothingOwedAfterAReset) {
  FramePacer p;
  p.advance(0.01);
  p.reset();
  // Without the reset, 0.02 s would have gathered, past 1/60, and a frame would be due.
  EXPECT_EQ(p.advance(0.01), 0);
  EXPECT_NEAR(p.untilNext(), 1.0 / 60 - 0.01, 1e-9);
}

}  // namespace
}  // namespace tovik::sdl
