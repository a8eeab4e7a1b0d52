/*
 * Checks that a device stays paused after its return from the background until one frame has
 * finished, that the frame rate follows the times given to frameDone, and that switching the
 * connection off wins over the network interfaces.
 */
#include "platform/sdl/sdl_device.h"

#include <gtest/gtest.h>

namespace tovik::sdl {
namespace {

TEST(SdlDevice, PausedWhileAwayAndForTheFirstFrameBack) {
  SdlDevice d;
  EXPECT_FALSE(d.paused());
  d.setBackground(true);
  EXPECT_TRUE(d.paused());
  d.setBackground(false);
  // No frame ran while away: the first one back must still see it.
  EXPECT_TRUE(d.paused());
  d.frameDone(1000);
  EXPECT_FALSE(d.paused());
}

TEST(SdlDevice, MeasuresTheFrameRate) {
  struct Case {
    int everyMs;
    double fps;
  };
  for (Case c : {Case{16, 62.5}, Case{50, 20}, Case{100, 10}}) {
    SdlDevice d;
    // Time is passed in, so three seconds need no waiting; steps of 16 ms give 1000 / 16 = 62.5.
    for (int t = 0; t <= 3000; t += c.everyMs) d.frameDone(static_cast<std::uint64_t>(t));
    EXPECT_NEAR(d.fps(), c.fps, 0.5) << c.everyMs;
  }
}

TEST(SdlDevice, SwitchedOffMeansOfflineWhateverTheInterfaces) {
  SdlDevice d;
  EXPECT_EQ(d.connected(), SdlDevice::interfaceUp());
  d.setConnected(false);
  EXPECT_FALSE(d.connected());
}

}  // namespace
}  // namespace tovik::sdl
