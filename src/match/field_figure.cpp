#include "match/field_figure.h"

#include <array>

#include <nlohmann/json.hpp>

#include "match/live_extras.h"
#include "platform/random.h"
#include "platform/world.h"
#include "shell/kinds.h"

namespace tovik {

namespace {

// Runner pictures 1 to 11, each as likely as any other, and nothing six times as often.
constexpr std::array<int, 17> kRunnerFigures = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Flyer pictures 1 to 5, and nothing four times as often.
constexpr std::array<int, 9> kFlyerFigures = {0, 0, 0, 0, 1, 2, 3, 4, 5};

}  // namespace

// Before the first turn the small runner shows the player in blue, the large one the player in
// red with the ball, the flyer the gull.
const FigureSettings FieldFigure::kSmallRunner{"spr_live_runner", 3, 0.8, kRunnerFigures, 2, true};
const FigureSettings FieldFigure::kFlyer{"spr_live_flyer", 3, 1, kFlyerFigures, 1, false};
const FigureSettings FieldFigure::kRunner{"spr_live_runner", 4, 1, kRunnerFigures, 1, true};

void FieldFigure::onCreate() {
  depth = live_depth::figures;
  direction = -1;
  figure = settings->own;
  show();
}

void FieldFigure::onStep() {
  if (!runningScoreboard(world())) {
    destroy();
    return;
  }
  x += direction * settings->speed;
  if (direction < 0 && x < 0) turn(1);
  else if (direction > 0 && x >= kRightEdge) turn(-1);
}

void FieldFigure::turn(int towards) {
  direction = towards;
  arm(kPick, 1);
  show();
}

void FieldFigure::onTimer(int k) {
  if (k == kPick) pick();
}

void FieldFigure::pick() {
  const std::span<const int> list = settings->figures;
  Random& rnd = *svc().random;
  figure = list[static_cast<std::size_t>(rnd.irandomRange(0, static_cast<std::int64_t>(list.size()) - 1))];
  hidden = false;
  if (settings->runner && figure == kOneWayFigure && direction > 0) arm(kPick, 1);
  show();
}

void FieldFigure::show() {
  const bool wrongWay = settings->runner && figure == kOneWayFigure && direction > 0;
  if (figure == 0 || hidden || wrongWay) {
    sprite.clear();
    return;
  }
  sprite = settings->sprite;
  frame = figure - 1;
  // The pictures face left: travelling right they are drawn mirrored.
  xscale = direction > 0 ? -settings->scale : settings->scale;
  yscale = settings->scale;
}

void FieldFigure::onTap(Point) {
  if (!shown()) return;
  hidden = true;
  show();
  if (Component* burst = world().create(kind::explosion, x, y)) burst->depth = live_depth::burst;
}

void FieldFigure::dumpFields(nlohmann::json& out) const {
  out["figure"] = figure;
  out["direction"] = direction > 0 ? "right" : "left";
  out["hidden"] = hidden;
}

}  // namespace tovik
