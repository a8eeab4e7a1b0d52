/*
 * Runs a help popup from creation to the tap that ends it, sharing the global popup flag with its
 * siblings. Ids decide which popup is the newest, so a higher id has to mean a later creation.
 * onDraw paints back to front: dimmer, picture, then text.
 */
#include "shell/help/popuphelp.h"

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "platform/world.h"
#include "shell/kinds.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

namespace {
// These also serve as half the tap area's size, so around this centre it runs from (0, 0) to
// (1750, 1000).
constexpr double kMiddleX = 875, kMiddleY = 500;
constexpr double kPanelW = 1040, kPanelH = 380;
constexpr Color kLineColour = Color::rgb(0, 0, 204);
}  // namespace

void PopupHelp::onCreate() {
  depth = -1000;
  x = kMiddleX;
  y = kMiddleY;
  // A tap anywhere closes it.
  hitBox = Box{-kMiddleX, -kMiddleY, kMiddleX, kMiddleY};
  // The flag is not a count: a second popup leaves it at 1, which is why onTap looks for remaining
  // popups.
  g().set(global::popup, 1);
}

void PopupHelp::onTap(Point) {
  World& w = world();
  // With several open only the newest takes the tap: each closes on a tap of its own.
  for (const PopupHelp* other : w.all<PopupHelp>())
    if (other->id() > id()) return;
  w.resumeAll();
  createTransition(w);
  destroy();
  // This check has to follow destroy(), or the popup would count itself and the flag would stay
  // up.
  if (!w.exists(kind::popuphelp)) g().set(global::popup, 0);
}

void PopupHelp::onDraw(Canvas& c) {
  World& w = world();
  drawDimmer(c, w);
  drawPicture(c, w, "spr_help_popup", kMiddleX, kMiddleY, kPanelW, kPanelH);
  TextDraw one = centredText(line1, Font::Title32, kMiddleX, kMiddleY - 30);
  one.color = kLineColour;
  c.text(one);
  TextDraw two = centredText(line2, Font::Title32, kMiddleX, kMiddleY + 25);
  two.color = kLineColour;
  c.text(two);
  TextDraw close = centredText("Tap here to close ", Font::Body19, kMiddleX, kMiddleY + 100);
  close.color = Color::rgb(27, 42, 74);
  c.text(close);
}

void PopupHelp::dumpFields(nlohmann::json& out) const {
  out["line1"] = line1;
  out["line2"] = line2;
}

}  // namespace tovik
