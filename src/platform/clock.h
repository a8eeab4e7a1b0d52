#pragma once
// Wall clock. Due times are seconds since 1980-01-01 00:00:00 local time.
#include <cstdint>
#include <string>

namespace tovik {

class Clock {
public:
  virtual ~Clock() = default;
  // Now, in seconds since 1980-01-01 00:00:00 local time.
  virtual double now() const = 0;
  // Called once per logic frame; the fake clock uses it to move on 1/60 s a frame.
  virtual void frameTick() {}
};

class RealClock : public Clock {
public:
  double now() const override;
};

class FakeClock : public Clock {
public:
  explicit FakeClock(double start = 0) : t_(start) {}
  double now() const override { return t_; }
  void advance(double seconds) { t_ += seconds; }
  void set(double t) { t_ = t; }
  void frameTick() override { t_ += 1.0 / 60.0; }

private:
  double t_;
};

namespace due {
// A date from its parts (local time) as seconds since the epoch of due times.
double fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
double addHours(double t, double hours);
// Seconds from a to b (negative when b is earlier).
double span(double a, double b);
// A cool-down is over once the clock has reached its due time.
bool reached(double nowT, double dueT);
// Seconds left until due, never below 0.
double remaining(double nowT, double dueT);
// Reads a stored due time (decimal text); false when the text holds no number.
bool parse(const std::string& text, double& out);
// Writes a due time as decimal text (whole seconds when rounded is true).
std::string format(double t, bool rounded);
// Parses "YYYY-MM-DD[THH:MM[:SS]]" (a real date, years 1980 to 9999, digits exactly as wide as
// shown) or whole seconds from 0 to the end of 9999; false for anything else.
bool parseClockArg(const std::string& text, double& out);
}  // namespace due

}  // namespace tovik
