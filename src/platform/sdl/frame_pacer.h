#pragma once
// Fixed 60 logic frames a second from whatever the display's rate is: time is gathered and spent
// in whole frames, and a long stall runs only a few frames, never a catch-up burst.

namespace tovik::sdl {

class FramePacer {
public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr int kMaxFrames = 3;

  // Adds elapsed seconds; returns how many logic frames to run now.
  int advance(double seconds) {
    if (!(seconds > 0)) seconds = 0;
    // A display at 60 Hz gives almost exactly one step; snap the jitter so no frame is doubled.
    if (seconds > kStep - kSnap && seconds < kStep + kSnap) seconds = kStep;
    acc_ += seconds;
    if (acc_ > kMaxFrames * kStep) acc_ = kMaxFrames * kStep;
    int n = 0;
    while (acc_ >= kStep - 1e-9 && n < kMaxFrames) {
      acc_ -= kStep;
      ++n;
    }
    if (acc_ < 0) acc_ = 0;
    return n;
  }
  // Seconds until the next frame is due.
  double untilNext() const { return kStep - acc_; }
  void reset() { acc_ = 0; }

private:
  static constexpr double kSnap = 0.0005;
  double acc_ = 0;
};

}  // namespace tovik::sdl
