#pragma once
// The scene runtime: kinds, screens, components, the frame loop, input, suspend and resume.
//
// One frame (60 a second):
//  1. timers of active components, oldest component first, timer 0 to 11 within one component;
//  2. input events, delivered to every active component whose hit area contains the point;
//  3. step of every active component, oldest first;
//  4. draw by depth (lower depth nearer the viewer; equal depth: older first), play area then overlay.
// A component created during frame t gets its first timers and step in frame t+1. A change of
// screen asked for inside a handler takes effect when the outermost handler returns.
#include <cstdint>
#include <functional>
#include <map>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/component.h"
#include "platform/globals.h"
#include "platform/services.h"

namespace tovik {

// The camera of the play area and the size of the screen overlay (set by the display scaling).
struct View {
  double x = 208, y = 125, w = 1334, h = 750;  // play-area rectangle shown
  double ifaceW = 1334, ifaceH = 750;          // overlay size in interface units
  int surfaceW = 1334, surfaceH = 750;         // the surface drawn on, in pixels
  // An overlay point in play-area units.
  Point overlayToPlay(double ix, double iy) const { return {x + ix * w / ifaceW, y + iy * h / ifaceH}; }
};

// A stored value in a dump: a text or a number (the driver writes whole numbers without decimals).
nlohmann::json valueJson(const Value& v);

using Factory = std::function<std::unique_ptr<Component>()>;

// A component a screen creates when it is built. `init` sets per-instance fields right after the
// creation handler; build it with `place<T>` so the fields are typed.
struct Placed {
  std::string kind;
  double x = 0, y = 0;
  std::function<void(Component&)> init;
};

// A placement whose per-instance fields are set on the kind's class T. A placed kind that is not a T
// is a naming fault and fails like an unknown kind.
template <class T>
Placed place(std::string kind, double x, double y, std::function<void(T&)> init);

// What the world does with a name that was never registered (a kind, a screen, a parent).
enum class NameCheck {
  Throw,  // std::logic_error: the test world and debug builds
  Log,    // a logged error, the call does nothing: release builds
};

struct ScreenDef {
  std::string name;
  std::vector<Placed> placed;
  std::function<void(World&)> onCreate;  // runs after the placed components exist
};

class World {
public:
  explicit World(Services services);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Services& svc() { return services_; }
  Globals& globals() { return globals_; }
  View& view() { return view_; }
  std::uint64_t frameCount() const { return frame_; }

  // --- kinds
  // Registers a kind made of class T under a registered parent kind ("" for none). `init` sets the
  // kind's own values on every new instance before its creation handler runs.
  template <class T>
  void registerKind(const std::string& name, const std::string& parent = "", std::function<void(T&)> init = {}) {
    static_assert(std::is_base_of_v<Component, T>, "a kind is a Component");
    addKind(name, parent, [init = std::move(init)]() -> std::unique_ptr<Component> {
      auto c = std::make_unique<T>();
      if (init) init(*c);
      return c;
    });
  }
  bool kindExists(const std::string& name) const;
  bool kindIsA(const std::string& kind, const std::string& ancestor) const;

  // --- screens
  void registerScreen(ScreenDef def);
  // Adds components (created after the screen's own, in this order) and creation code (run after the
  // screen's own) to a screen; registers the screen if it does not exist yet.
  void extendScreen(const std::string& name, std::vector<Placed> placed, std::function<void(World&)> onCreate = {});
  bool screenExists(const std::string& name) const;
  // Every registered screen, by name.
  std::vector<std::string> screenNames() const;
  // The placed kinds of a screen in creation order (empty for an unknown screen).
  std::vector<std::string> placedKinds(const std::string& screen) const;
  void setScreenOrder(std::vector<std::string> order);
  // Runs at the start and at every restart of the whole game, before the first screen: creates the
  // long-lived components.
  void setGameStart(std::function<void(World&)> f) {
    gameStart_.clear();
    gameStart_.push_back(std::move(f));
  }
  // Adds a step to the game start, after those already added.
  void addGameStart(std::function<void(World&)> f) { gameStart_.push_back(std::move(f)); }
  // Runs whenever a screen is built, after the old screen's components are gone and before the new
  // screen's own: rules that hold for every screen.
  void addScreenStart(std::function<void(World&)> f) { screenStart_.push_back(std::move(f)); }
  void start();
  void gotoScreen(const std::string& name);
  void gotoNextScreen();
  void restartScreen();
  void restartGame();
  const std::string& currentScreen() const { return screen_; }

  // --- components
  Component* create(const std::string& kind, double x = 0, double y = 0);
  template <class T>
  T* create(const std::string& kind, double x = 0, double y = 0) {
    return dynamic_cast<T*>(create(kind, x, y));
  }
  std::vector<Component*> all(const std::string& kind) const;
  Component* first(const std::string& kind) const;
  bool exists(const std::string& kind) const { return first(kind) != nullptr; }
  int count(const std::string& kind) const;
  void removeAll(const std::string& kind);
  // Arms timer k on every live component of a kind (suspended ones too: their counts then wait).
  void armAll(const std::string& kind, int k, int frames);
  std::vector<Component*> components() const;  // every live component, oldest first
  // By class: the same order as components(), without copying the list (the profile is looked up
  // this way by many components every frame).
  template <class T>
  T* first() const {
    for (const auto& c : comps_)
      if (c->alive_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (const auto& c : comps_)
      if (c->alive_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Components under a point (active ones, oldest first).
  std::vector<Component*> at(Point p) const;

  // --- the navigation follow-up: arms timer 3 on every active component.
  void broadcastNavigation(int frames);

  // --- suspend and resume
  void suspendAllExcept(const Component* keep);
  void resumeKinds(std::initializer_list<std::string> kinds);
  void resume(Component* c);
  void resumeAll();

  // --- input (queued, delivered in the input phase of the next frame), play-area units
  void pointerPress(Point p);
  void pointerMove(Point p);
  void pointerRelease(Point p);
  bool pointerDown() const { return down_; }
  Point pointer() const { return pointer_; }
  static constexpr int kTapFrames = 10;      // a press released within this many frames is a tap
  static constexpr double kTapSlop = 24.0;   // and moved no further than this

  // --- the frame
  void frame();
  // Draw only (phase 4); frame() calls it.
  void draw();

  // --- names
  void setNameCheck(NameCheck c) { nameCheck_ = c; }
  NameCheck nameCheck() const { return nameCheck_; }
  // Reports a naming fault by the name check in force.
  void nameError(const std::string& what);
  // Every kind placed on a registered screen is registered (a whole game checks it once built;
  // the start-up order is checked by start(), a placed kind when its screen is built).
  void checkNames();

  // --- the state for the driver's dump: frame, screen, globals, profile, components
  void dumpState(nlohmann::json& out) const;
  // Which component kind's fields are dumped as "profile".
  void setProfileKind(std::string k) { profileKind_ = std::move(k); }

  // Runs a handler of c with the screen-change rule applied when the outermost handler returns.
  template <class F>
  void invoke(Component* c, F&& f) {
    ++depth_;
    if (c->alive_) f();
    --depth_;
    if (depth_ == 0) applyPending();
  }

  Log& log();

private:
  struct KindDef {
    std::string parent;
    Factory make;
  };
  enum class PendingKind { Screen, Restart, Game };
  struct Pending {
    PendingKind kind;
    std::string screen;
  };
  struct RawEvent {
    enum Type { Press, Move, Release } type;
    Point p;
  };

  void addKind(const std::string& name, const std::string& parent, Factory make);
  void applyPending();
  void buildScreen(const std::string& name);
  void removeForChange(bool everything);
  void sweep();
  void timerPass();
  void inputPass();
  void stepPass();
  std::vector<Component*> snapshot() const;
  // The live components of a kind and of its child kinds, oldest first (null: none yet).
  const std::vector<Component*>* ofKind(const std::string& kind) const;
  void index(Component* c);
  void unindex(Component* c);
  bool eligible(const Component* c) const { return c->active() && c->createdFrame_ < frame_; }

  Services services_;
  Globals globals_;
  View view_;
  std::uint64_t frame_ = 0;
  std::uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<Component>> comps_;
  // Every live component under its kind and each of the kind's parents: queries by kind look one
  // list up instead of walking every component.
  std::unordered_map<std::string, std::vector<Component*>> byKind_;
  std::map<std::string, KindDef> kinds_;
  std::map<std::string, ScreenDef> screens_;
  std::vector<std::string> order_;
  std::vector<std::function<void(World&)>> gameStart_;
  std::vector<std::function<void(World&)>> screenStart_;
  std::string screen_;
  std::optional<Pending> pending_;
  int depth_ = 0;
  bool applying_ = false;
  bool inTimerPass_ = false;
  std::string profileKind_;
#ifdef NDEBUG
  NameCheck nameCheck_ = NameCheck::Log;
#else
  NameCheck nameCheck_ = NameCheck::Throw;
#endif

  std::vector<RawEvent> events_;
  bool down_ = false;
  bool moved_ = false;
  Point pointer_;
  Point pressAt_;
  std::uint64_t pressFrame_ = 0;

  friend class Component;
};

template <class T>
Placed place(std::string kind, double x, double y, std::function<void(T&)> init) {
  Placed p{kind, x, y, {}};
  p.init = [kind, init = std::move(init)](Component& c) {
    if (auto* t = dynamic_cast<T*>(&c)) {
      if (init) init(*t);
    } else {
      c.world().nameError("placed kind " + kind + " is not of the class its values are for");
    }
  };
  return p;
}

}  // namespace tovik
