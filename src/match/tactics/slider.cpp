#include "match/tactics/slider.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "match/kinds.h"
#include "match/managing_layout.h"
#include "match/tactics/tactic.h"
#include "platform/numbers.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

using namespace managinglayout;

namespace {

constexpr Color kExtremeTint = Color::rgb(255, 42, 0);

// The arrow's height for each tactic, as a share of its picture's.
double arrowStretch(int t) {
  switch (t) {
    case tactic::defensive:
    case tactic::parkTheBus: return 0.5;
    case tactic::attacking:
    case tactic::kamikaze: return 1.25;
    default: return 1;
  }
}

// The four faint buses parked over the pitch at park the bus: place, scale and angle, in the
// corners the line-ups leave most open.
struct ParkedBus {
  double x, y, scale, angle;
};
constexpr ParkedBus kBuses[] = {
    {440, 300, 0.95, -12}, {1000, 305, 0.85, 10}, {450, 760, 1.05, 7}, {975, 775, 0.9, -9}};

}  // namespace

void setTactic(World& w, int t) {
  for (Slider* s : w.all<Slider>()) {
    s->tactic = t;
    if (!s->isDragging) s->sliderPosition = s->stopOf(t);
  }
  if (PlayerData* pd = profile(w)) pd->tactic = t;
}

int shownTactic(World& w) {
  if (const Slider* s = w.first<Slider>()) return s->tactic;
  const PlayerData* pd = profile(w);
  return tactic::valid(pd ? pd->tactic : tactic::balanced);
}

double Slider::stopOf(int t) const {
  switch (t) {
    case tactic::defensive:
    case tactic::parkTheBus: return x - kStop;
    case tactic::attacking:
    case tactic::kamikaze: return x + kStop;
    default: return x;
  }
}

void Slider::onCreate() {
  depth = kSliderDepth;
  const PlayerData* pd = profile(world());
  tactic = tactic::valid(pd ? pd->tactic : tactic::balanced);
  sliderPosition = stopOf(tactic);
  const double r = kKnobSize / 2;
  hitBox = Box{-kStop - r, -r, kStop + r, r};
}

void Slider::onTimer(int k) {
  if (k == kCommitTactic) commitTactic();
}

void Slider::onPress(Point p) { grab(p); }
void Slider::onHold(Point p) { grab(p); }

void Slider::grab(Point p) {
  // A card on its way across the pitch, or a popup over the screen, keeps the knob where it is.
  if (g().num(global::following) != 0 || popupOpen(world())) return;
  isDragging = true;
  // The knob comes under the finger at once, so a touch that lifts within its first frame still
  // counts where it touched.
  sliderPosition = p.x;
  arm(kCommitTactic, 1);
}

void Slider::onRelease(Point) {
  isDragging = false;
  arm(kCommitTactic, 1);
}

void Slider::onReleaseAnywhere(Point) { releasedAnywhere_ = true; }

void Slider::onStep() {
  if (releasedAnywhere_) {
    releasedAnywhere_ = false;
    // An extreme tactic stays through a release off the slider (the toggle's own, for one).
    if (tactic != tactic::parkTheBus && tactic != tactic::kamikaze) {
      isDragging = false;
      arm(kCommitTactic, 1);
    }
  }
  if (isDragging) {
    sliderPosition = world().pointer().x;
    if (approxGt(sliderPosition, x + kEnd)) {
      isDragging = false;
      tactic = tactic::attacking;
    } else if (approxLe(sliderPosition, x - kEnd)) {
      isDragging = false;
      tactic = tactic::defensive;
    }
  } else if (timer(kCommitTactic) < 0) {
    // The knob rests at its tactic's stop; it stays where it was let go until that is weighed.
    sliderPosition = stopOf(tactic);
  }
}

void Slider::commitTactic() {
  const double k = sliderPosition - x;
  if (approxGe(k, -kStop)) {
    if (approxGt(k, kThird)) tactic = tactic::attacking;
    else if (approxGt(k, -kThird)) tactic = tactic::balanced;
    else tactic = tactic::defensive;
  }
  if (!isDragging)
    if (PlayerData* pd = profile(world())) pd->tactic = tactic;
}

void Slider::onDraw(Canvas& c) {
  World& w = world();
  drawPicture(c, w, "spr_tactic_panel", kTacticPlateX, kBandY, kTacticPlateW, kTacticPlateH);
  drawArrow(c);
  drawPicture(c, w, "spr_tactic_track", x, y, kTrackW, kTrackH);
  const double knobX = std::clamp(sliderPosition, x - kStop, x + kStop);
  drawPicture(c, w, "spr_tactic_knob", knobX, y, kKnobSize, kKnobSize);
  TextDraw caption = centredText(tactic::name(tactic), Font::Body19, x, kCaptionY);
  if (tactic == tactic::parkTheBus || tactic == tactic::kamikaze) caption.color = Color::rgb(255, 122, 92);
  drawShadowText(c, caption);
  if (tactic == tactic::parkTheBus) drawBuses(c);
}

void Slider::drawArrow(Canvas& c) {
  const double h = kArrowH * arrowStretch(tactic);
  const bool extreme = tactic == tactic::parkTheBus || tactic == tactic::kamikaze;
  drawStretched(c, world(), "spr_tactic_arrow", kArrowX, kArrowBaseY - h / 2, kArrowW * 1.4, h,
                extreme ? kExtremeTint : colors::white);
}

void Slider::drawBuses(Canvas& c) {
  for (const ParkedBus& b : kBuses) {
    SpriteDraw d;
    d.name = "spr_parkbus";
    d.x = b.x;
    d.y = b.y;
    d.xscale = d.yscale = b.scale;
    d.rotation = b.angle;
    d.alpha = 0.5;
    c.sprite(d);
  }
}

void Slider::dumpFields(nlohmann::json& out) const {
  out["tactic"] = tactic;
  out["sliderPosition"] = sliderPosition;
  out["isDragging"] = isDragging;
}

}  // namespace tovik
