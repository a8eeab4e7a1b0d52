#pragma once
// A component: one thing on a screen with its handlers, twelve countdown timers, a position, a
// depth and (optionally) a picture. The World owns and runs components.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/canvas.h"

namespace tovik {

class World;
class Globals;
struct Services;

struct Point {
  double x = 0, y = 0;
};

// A hit box relative to the component's position.
struct Box {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

constexpr int kTimerCount = 12;
// The timer a menu navigation arms on every active component for its follow-up.
constexpr int kNavigationTimer = 3;

class Component {
public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // --- handlers
  virtual void onCreate() {}
  virtual void onDestroy() {}
  virtual void onStep() {}
  // Draws on the play area. By default: the component's picture, if any.
  virtual void onDraw(Canvas& c);
  // Draws on the screen overlay (interface units).
  virtual void onDrawOverlay(Canvas&) {}
  virtual void onTimer(int /*k*/) {}
  virtual void onTap(Point) {}
  virtual void onPress(Point) {}
  virtual void onHold(Point) {}
  virtual void onRelease(Point) {}          // released over the component
  virtual void onReleaseAnywhere(Point) {}  // released anywhere
  // The component's own fields for the driver's dump.
  virtual void dumpFields(nlohmann::json&) const {}

  // --- identity and life
  const std::string& kind() const { return kind_; }
  bool isA(const std::string& kind) const;
  std::uint64_t id() const { return id_; }
  bool alive() const { return alive_; }
  bool active() const { return alive_ && !suspended_; }
  bool suspended() const { return suspended_; }
  // Removes the component. The running handler finishes; destruction is deferred.
  void destroy();
  World& world() const { return *world_; }
  Services& svc() const;
  Globals& g() const;

  // --- timers
  // Fires timer k exactly `frames` frames from now; replaces a pending count. frames <= 0 cancels.
  void arm(int k, int frames);
  void cancel(int k);
  // Frames left on timer k, or -1 when it is not counting.
  int timer(int k) const;

  // --- placement and picture
  double x = 0, y = 0;
  int depth = 0;
  bool visible = true;
  bool longLived = false;  // lives across screen changes until it removes itself
  bool suspendable = true; // false: "suspend every other component" leaves it running
  std::string sprite;
  int frame = 0;
  double xscale = 1, yscale = 1, rotation = 0, alpha = 1;
  Color tint = colors::white;
  // Explicit hit area (relative to x, y); without it the picture's scaled box is the hit area.
  std::optional<Box> hitBox;

  // The hit area in play-area units; nullopt when the component has none.
  std::optional<Box> hitArea() const;
  bool hit(Point p) const;
  Point hitCentre() const;

private:
  friend class World;
  World* world_ = nullptr;
  std::string kind_;
  std::uint64_t id_ = 0;
  std::uint64_t createdFrame_ = 0;
  bool alive_ = true;
  bool suspended_ = false;
  std::array<int, kTimerCount> timers_{};
  std::array<std::uint64_t, kTimerCount> armedInPass_{};  // frame+1 when armed during a timer pass
};

}  // namespace tovik
