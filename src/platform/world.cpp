/*
 * Runs a game's components and screens frame by frame. Kinds are registered with a parent and a
 * factory; create builds a component from them, comps_ owns it, and byKind_ lists plain pointers
 * to it under its own kind and its ancestors. Each frame lets timers, input, steps and drawing
 * call into the components, between two sweeps that free the dead ones. A change of screen is
 * first noted in pending_ and is applied at once only when depth_ is zero; applyPending then
 * removes the old components and builds the new screen.
 */
#include "platform/world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace tovik {

namespace {
// Built on first use and shared by the worlds that were given no log.
Log& fallbackLog() {
  static Log l;
  return l;
}
}  // namespace

nlohmann::json valueJson(const Value& v) {
  if (v.isText()) return v.text();
  return v.num();
}

World::World(Services services) : services_(services) {}

World::~World() {
  // Components may look at the world while they go: remove them while it still stands.
  for (auto& c : comps_) {
    // Marked dead and taken out of the index first, so that a lookup by kind from onDestroy no
    // longer finds this component, though it still finds those whose turn has not come.
    if (c->alive_) {
      c->alive_ = false;
      unindex(c.get());
      // With depth_ above zero, a screen change asked for in onDestroy is only noted and no screen
      // is built in a world that is going away.
      ++depth_;
      c->onDestroy();
      --depth_;
    }
  }
  comps_.clear();
}

Log& World::log() { return services_.log ? *services_.log : fallbackLog(); }

// ---------------------------------------------------------------- kinds

void World::nameError(const std::string& what) {
  log().line("error: " + what);
  // The line is logged before the throw. In other modes the caller carries on, so each caller has
  // to cope with the bad name itself.
  if (nameCheck_ == NameCheck::Throw) throw std::logic_error(what);
}

// A parent has to be registered before its children and a name is taken only once, so a chain of
// parents cannot form a loop.
void World::addKind(const std::string& name, const std::string& parent, Factory make) {
  if (name.empty()) return nameError("a kind needs a name");
  if (kinds_.count(name)) return nameError("kind " + name + " registered twice");
  if (!parent.empty() && !kinds_.count(parent))
    return nameError("kind " + name + " registered under the unknown parent " + parent);
  kinds_[name] = KindDef{parent, std::move(make)};
}

// Screens accept placements unchecked, so they may name kinds that are registered later; call this
// once both are in.
void World::checkNames() {
  for (const auto& [name, def] : screens_)
    for (const auto& p : def.placed)
      if (!kinds_.count(p.kind)) nameError("screen " + name + " places the unknown kind " + p.kind);
}

bool World::kindExists(const std::string& name) const { return kinds_.count(name) != 0; }

bool World::kindIsA(const std::string& kind, const std::string& ancestor) const {
  std::string k = kind;
  for (int guard = 0; guard < 64 && !k.empty(); ++guard) {
    // Compared before the lookup, so a kind counts as its own ancestor.
    if (k == ancestor) return true;
    auto it = kinds_.find(k);
    if (it == kinds_.end()) return false;
    k = it->second.parent;
  }
  return false;
}

// ---------------------------------------------------------------- screens

void World::registerScreen(ScreenDef def) {
  std::string name = def.name;
  auto it = screens_.find(name);
  if (it != screens_.end()) {
    // Extensions added before the owner registered: they follow the owner's own.
    ScreenDef ext = std::move(it->second);
    for (auto& p : ext.placed) def.placed.push_back(std::move(p));
    if (ext.onCreate) {
      // Moved out first, because def.onCreate is about to be replaced by the closure that holds
      // it.
      auto own = std::move(def.onCreate);
      def.onCreate = [own = std::move(own), more = std::move(ext.onCreate)](World& w) {
        if (own) own(w);
        more(w);
      };
    }
  }
  screens_[name] = std::move(def);
}

void World::extendScreen(const std::string& name, std::vector<Placed> placed, std::function<void(World&)> onCreate) {
  // Makes an empty entry when the owner has not registered yet; registerScreen later merges it.
  // From here on screenExists is true for the name.
  ScreenDef& def = screens_[name];
  def.name = name;
  for (auto& p : placed) def.placed.push_back(std::move(p));
  if (onCreate) {
    auto before = std::move(def.onCreate);
    def.onCreate = [before = std::move(before), onCreate = std::move(onCreate)](World& w) {
      if (before) before(w);
      onCreate(w);
    };
  }
}

bool World::screenExists(const std::string& name) const { return screens_.count(name) != 0; }

std::vector<std::string> World::screenNames() const {
  std::vector<std::string> out;
  for (const auto& [name, def] : screens_) out.push_back(name);
  return out;
}

std::vector<std::string> World::placedKinds(const std::string& screen) const {
  std::vector<std::string> out;
  auto it = screens_.find(screen);
  if (it != screens_.end())
    for (const auto& p : it->second.placed) out.push_back(p.kind);
  return out;
}

void World::setScreenOrder(std::vector<std::string> order) { order_ = std::move(order); }

// Makes the same request as restartGame, after reporting the names in the order that have no
// screen.
void World::start() {
  for (const auto& name : order_)
    if (!screens_.count(name)) nameError("the start-up order names the unknown screen " + name);
  pending_ = Pending{PendingKind::Game, ""};
  if (depth_ == 0) applyPending();
}

void World::gotoScreen(const std::string& name) {
  if (!screens_.count(name)) return nameError("change to the unknown screen " + name);
  // A waiting game start is not replaced by a screen change. Between two waiting screen changes
  // the later one wins.
  if (pending_ && pending_->kind == PendingKind::Game) return;
  pending_ = Pending{PendingKind::Screen, name};
  if (depth_ == 0) applyPending();
}

// Does nothing on the last screen of the order or on a screen outside it.
void World::gotoNextScreen() {
  auto it = std::find(order_.begin(), order_.end(), screen_);
  if (it == order_.end() || std::next(it) == order_.end()) return;
  gotoScreen(*std::next(it));
}

void World::restartScreen() {
  if (pending_ && pending_->kind == PendingKind::Game) return;
  pending_ = Pending{PendingKind::Restart, screen_};
  if (depth_ == 0) applyPending();
}

void World::restartGame() {
  pending_ = Pending{PendingKind::Game, ""};
  if (depth_ == 0) applyPending();
}

void World::removeForChange(bool everything) {
  // Walks a copy because destroying a component can run code that changes comps_. Whatever that
  // code creates is not in the copy and stays.
  for (auto* c : snapshot()) {
    if (!c->alive_) continue;
    if (!everything && c->longLived) continue;
    c->destroy();
  }
}

void World::buildScreen(const std::string& name) {
  // Set before anything is created, so that start rules and creation code already see the new
  // screen's name.
  screen_ = name;
  auto it = screens_.find(name);
  if (it == screens_.end()) return nameError("unknown screen " + name);
  // Copy: creation code may register or change screens.
  ScreenDef def = it->second;
  for (const auto& rule : screenStart_)
    if (rule) rule(*this);
  // Placed components come after the screen-start rules and before the screen's own onCreate,
  // which can therefore look them up. Each init follows create, and so can override what the
  // component set up for itself.
  for (const auto& p : def.placed) {
    Component* c = create(p.kind, p.x, p.y);
    if (c && p.init) p.init(*c);
  }
  if (def.onCreate) def.onCreate(*this);
}

void World::applyPending() {
  if (applying_) return;
  applying_ = true;
  // Keeps depth_ above zero while screens are built, so a change requested by creation code lands
  // in pending_ and is taken by the next turn of the loop, not by a nested call.
  ++depth_;
  int guard = 0;
  // The limit of 64 stops screens that keep sending each other on from holding the loop forever.
  while (pending_ && guard++ < 64) {
    Pending p = *pending_;
    // Cleared before the work starts, so that anything found in pending_ afterwards is a new
    // request.
    pending_.reset();
    switch (p.kind) {
      case PendingKind::Game:
        // Components go before the globals, so their onDestroy can still read them.
        removeForChange(true);
        globals_.clear();
        if (services_.audio) services_.audio->stopAll();
        screen_.clear();
        for (const auto& step : gameStart_)
          if (step) step(*this);
        // A start step that asked for a screen itself overrides the first one in the order.
        // Otherwise the components the steps made are removed again unless they are longLived.
        if (!pending_ && !order_.empty()) {
          removeForChange(false);
          buildScreen(order_.front());
        }
        break;
      case PendingKind::Screen:
      case PendingKind::Restart:
        removeForChange(false);
        buildScreen(p.screen);
        break;
    }
  }
  --depth_;
  applying_ = false;
}

// ---------------------------------------------------------------- components

Component* World::create(const std::string& kind, double x, double y) {
  auto it = kinds_.find(kind);
  if (it == kinds_.end() || !it->second.make) {
    nameError("create of the unknown kind " + kind);
    return nullptr;
  }
  std::unique_ptr<Component> c = it->second.make();
  if (!c) return nullptr;
  c->world_ = this;
  c->kind_ = kind;
  c->id_ = nextId_++;
  c->createdFrame_ = frame_;
  // -1 marks an idle timer, which timerPass skips.
  c->timers_.fill(-1);
  // The stamp is compared with frame_ + 1, so 0 never matches a real frame.
  c->armedInPass_.fill(0);
  c->x = x;
  c->y = y;
  Component* raw = c.get();
  // Owned and indexed before onCreate runs, so creation code can already find the component. The
  // raw pointer stays good when comps_ grows, since only the unique_ptrs move.
  comps_.push_back(std::move(c));
  index(raw);
  invoke(raw, [raw] { raw->onCreate(); });
  return raw;
}

// Dead components are included, so callers test each one at its turn; a component may also die
// after the copy is made.
std::vector<Component*> World::snapshot() const {
  std::vector<Component*> out;
  out.reserve(comps_.size());
  for (const auto& c : comps_) out.push_back(c.get());
  return out;
}

std::vector<Component*> World::components() const {
  std::vector<Component*> out;
  for (const auto& c : comps_)
    if (c->alive_) out.push_back(c.get());
  return out;
}

void World::index(Component* c) {
  // The chain of parents is walked once, at creation; a kind's parent never changes.
  std::string k = c->kind_;
  for (int guard = 0; guard < 64 && !k.empty(); ++guard) {
    // If B has parent A, a new B is listed under both, so asking for A finds it too.
    byKind_[k].push_back(c);
    auto it = kinds_.find(k);
    if (it == kinds_.end()) break;
    k = it->second.parent;
  }
}

void World::unindex(Component* c) {
  std::string k = c->kind_;
  for (int guard = 0; guard < 64 && !k.empty(); ++guard) {
    auto list = byKind_.find(k);
    if (list != byKind_.end()) {
      auto& v = list->second;
      // erase keeps the others in creation order, which lets first return the oldest.
      if (auto at = std::find(v.begin(), v.end(), c); at != v.end()) v.erase(at);
    }
    auto it = kinds_.find(k);
    if (it == kinds_.end()) break;
    k = it->second.parent;
  }
}

// Points at the live list, which changes as components come and go. Loops that call into
// components use the copy from all.
const std::vector<Component*>* World::ofKind(const std::string& kind) const {
  auto it = byKind_.find(kind);
  return it == byKind_.end() ? nullptr : &it->second;
}

std::vector<Component*> World::all(const std::string& kind) const {
  const auto* list = ofKind(kind);
  return list ? *list : std::vector<Component*>{};
}

Component* World::first(const std::string& kind) const {
  const auto* list = ofKind(kind);
  return list && !list->empty() ? list->front() : nullptr;
}

int World::count(const std::string& kind) const {
  const auto* list = ofKind(kind);
  return list ? static_cast<int>(list->size()) : 0;
}

void World::removeAll(const std::string& kind) {
  for (auto* c : all(kind)) c->destroy();
}

void World::armAll(const std::string& kind, int k, int frames) {
  for (auto* c : all(kind)) c->arm(k, frames);
}

std::vector<Component*> World::at(Point p) const {
  std::vector<Component*> out;
  for (const auto& c : comps_)
    if (c->active() && c->hit(p)) out.push_back(c.get());
  return out;
}

void World::broadcastNavigation(int frames) {
  for (auto* c : components())
    if (c->active()) c->arm(kNavigationTimer, frames);
}

// ---------------------------------------------------------------- suspend and resume

void World::suspendAllExcept(const Component* keep) {
  for (auto* c : components())
    if (c != keep && c->suspendable) c->suspended_ = true;
}

// Works through all, so components of descendant kinds resume too.
void World::resumeKinds(std::initializer_list<std::string> kinds) {
  for (const auto& k : kinds)
    for (auto* c : all(k)) c->suspended_ = false;
}

void World::resume(Component* c) {
  if (c) c->suspended_ = false;
}

void World::resumeAll() {
  for (auto* c : components()) c->suspended_ = false;
}

// ---------------------------------------------------------------- input

void World::pointerPress(Point p) { events_.push_back({RawEvent::Press, p}); }
// Events are only queued here; inputPass handles them in order of arrival.
void World::pointerMove(Point p) { events_.push_back({RawEvent::Move, p}); }
void World::pointerRelease(Point p) { events_.push_back({RawEvent::Release, p}); }

void World::inputPass() {
  std::vector<RawEvent> events;
  // Swapped out first, so an event queued by a handler waits for the next pass.
  events.swap(events_);
  auto deliver = [this](Point p, auto handler) {
    for (auto* c : snapshot()) {
      // Tested at each component's turn, because an earlier handler may have changed or moved it.
      // Overlapping components all get the event, not just the topmost.
      if (!eligible(c) || !c->hit(p)) continue;
      invoke(c, [&] { handler(c, p); });
    }
  };
  for (const auto& e : events) {
    switch (e.type) {
      case RawEvent::Press:
        down_ = true;
        moved_ = false;
        pointer_ = pressAt_ = e.p;
        pressFrame_ = frame_;
        deliver(e.p, [](Component* c, Point p) { c->onPress(p); });
        break;
      case RawEvent::Move:
        pointer_ = e.p;
        // Once set, moved_ stays set until the next press, so dragging away and back does not
        // count as a tap.
        if (down_ && std::hypot(e.p.x - pressAt_.x, e.p.y - pressAt_.y) > kTapSlop) moved_ = true;
        break;
      case RawEvent::Release: {
        pointer_ = e.p;
        // Measured again here, since the pointer may have travelled without a move event in
        // between.
        if (std::hypot(e.p.x - pressAt_.x, e.p.y - pressAt_.y) > kTapSlop) moved_ = true;
        // Remembered because down_ is cleared before the handlers run; a release with no press
        // before it must not become a tap.
        const bool wasDown = down_;
        down_ = false;
        deliver(e.p, [](Component* c, Point p) { c->onRelease(p); });
        for (auto* c : snapshot()) {
          if (!eligible(c)) continue;
          invoke(c, [&] { c->onReleaseAnywhere(e.p); });
        }
        // The frame limit is exclusive: a release exactly kTapFrames after the press is too late.
        // The tap goes to what lies under the release point, after the release handlers have run.
        if (wasDown && !moved_ && frame_ - pressFrame_ < static_cast<std::uint64_t>(kTapFrames))
          deliver(e.p, [](Component* c, Point p) { c->onTap(p); });
        break;
      }
    }
  }
  // Runs once per pass, including the one with the press. A press and release within the same pass
  // give no hold.
  if (down_) deliver(pointer_, [](Component* c, Point p) { c->onHold(p); });
}

// ---------------------------------------------------------------- the frame

void World::timerPass() {
  inTimerPass_ = true;
  for (auto* c : snapshot()) {
    for (int k = 0; k < kTimerCount; ++k) {
      // Checked for every timer, since the handler of an earlier one may have made the component
      // ineligible.
      if (!eligible(c)) break;
      auto ku = static_cast<std::size_t>(k);
      if (c->timers_[ku] < 0) continue;
      if (c->armedInPass_[ku] == frame_ + 1) continue;  // armed in this pass: counts from next frame
      // A timer at 3 counts 2, 1, 0 and fires on the third pass that counts it.
      if (--c->timers_[ku] == 0) {
        // Made idle before the handler runs, so that onTimer can arm the same timer again without
        // having it overwritten.
        c->timers_[ku] = -1;
        invoke(c, [c, k] { c->onTimer(k); });
      }
    }
  }
  inTimerPass_ = false;
}

void World::stepPass() {
  for (auto* c : snapshot()) {
    if (!eligible(c)) continue;
    invoke(c, [c] { c->onStep(); });
  }
}

void World::draw() {
  Canvas* canvas = services_.canvas;
  if (!canvas) return;
  std::vector<Component*> list;
  // Suspended components are drawn where they stand (frozen): a popup dims them, it does not hide them.
  for (const auto& c : comps_)
    if (c->alive_ && c->visible) list.push_back(c.get());
  // Greater depth is drawn first and ends up underneath: 10 lies below 0. At equal depth the newer
  // component is on top.
  std::stable_sort(list.begin(), list.end(), [](const Component* a, const Component* b) {
    if (a->depth != b->depth) return a->depth > b->depth;
    return a->id_ < b->id_;
  });
  canvas->beginFrame();
  canvas->setLayer(Layer::PlayArea);
  for (auto* c : list)
    if (c->alive_) invoke(c, [&] { c->onDraw(*canvas); });
  canvas->setLayer(Layer::Overlay);
  // The overlay is a second full walk, so it comes after the play area of every component. alive_
  // is tested again because drawing code may have ended a component in the list.
  for (auto* c : list)
    if (c->alive_) invoke(c, [&] { c->onDrawOverlay(*canvas); });
  canvas->endFrame();
}

// Pointers to the erased components dangle from here on, so frame calls this before its first pass
// and after its last, not while a pass walks its copy.
void World::sweep() {
  comps_.erase(std::remove_if(comps_.begin(), comps_.end(), [](const auto& c) { return !c->alive_; }),
               comps_.end());
}

void World::frame() {
  sweep();
  // Raised before the passes, so that creation and press stamps made in them carry this frame's
  // number.
  ++frame_;
  if (services_.clock) services_.clock->frameTick();
  if (services_.audio) services_.audio->frameTick();
  timerPass();
  inputPass();
  // Steps follow timers and input, so onStep sees what both did in this frame.
  stepPass();
  draw();
  sweep();
}

// ---------------------------------------------------------------- dump

void World::dumpState(nlohmann::json& out) const {
  out["frame"] = frame_;
  out["screen"] = screen_;
  nlohmann::json g = nlohmann::json::object();
  for (const auto& [k, v] : globals_.all()) g[k] = valueJson(v);
  out["globals"] = g;
  nlohmann::json prof = nlohmann::json::object();
  // The profile stays an empty object when no kind is set or no such component exists.
  if (!profileKind_.empty())
    if (Component* p = first(profileKind_)) p->dumpFields(prof);
  out["profile"] = prof;
  nlohmann::json list = nlohmann::json::array();
  for (const auto& c : comps_) {
    if (!c->alive_) continue;
    nlohmann::json entry = {{"kind", c->kind_}, {"x", c->x}, {"y", c->y}, {"depth", c->depth}, {"active", c->active()}};
    nlohmann::json fields = nlohmann::json::object();
    c->dumpFields(fields);
    // Components that dump nothing get no "fields" key, so readers must allow for its absence.
    if (!fields.empty()) entry["fields"] = std::move(fields);
    list.push_back(std::move(entry));
  }
  out["components"] = list;
}

}  // namespace tovik
