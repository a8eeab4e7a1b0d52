#pragma once
// The desktop device: window size at start, background pause, measured frame rate, keyboard text
// entry, the browser and the network state.
#include <cstdint>
#include <deque>

#include "platform/device.h"

namespace tovik::sdl {

class SdlDevice : public Device {
public:
  // True while the network is usable as far as the game is concerned: switched on (tests and the
  // driver can switch it off) and a non-loopback interface is up.
  bool connected() const override;
  // In the background now, or it was since the last logic frame: the first frame after coming
  // back still says so, since no frame runs while the window is away.
  bool paused() const override { return background_ || wasAway_; }
  double fps() const override { return fps_; }
  void startTextInput() override;
  void stopTextInput() override;

  void setBackground(bool away) {
    background_ = away;
    if (away) wasAway_ = true;
  }
  bool background() const { return background_; }
  // After each logic frame: the frame rate and the pause latch.
  void frameDone(std::uint64_t nowMs);

  // Whether a network interface other than loopback is up (getifaddrs).
  static bool interfaceUp();

protected:
  void launchBrowser(const std::string& url, bool newWindow) override;

private:
  bool background_ = false;
  bool wasAway_ = false;
  double fps_ = 60;
  std::deque<std::uint64_t> stamps_;
  mutable std::uint64_t checkedAt_ = 0;
  mutable bool up_ = true;
  mutable bool checked_ = false;
};

}  // namespace tovik::sdl
