/*
 * Switches between a plain and an extreme tactic held in its fields. A tap goes through
 * shownTactic and setTactic, which keep slider and profile in step, while drawing reads the
 * profile.
 */
#include "match/tactics/parkbus.h"

#include "match/managing_layout.h"
#include "match/tactics/slider.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

using namespace managinglayout;

void Parkbus::onCreate() {
  depth = kToggleDepth;
  hitBox = Box{-kToggleSize / 2, -kToggleSize / 2, kToggleSize / 2, kToggleSize / 2};
}

void Parkbus::onTap(Point) {
  // Under a popup the screen is not the manager's to change.
  if (popupOpen(world())) return;
  // The tactic is read once and the tests exclude each other, so one tap turns it once: 1 becomes
  // 4, and the next tap makes 4 into 1.
  const int t = shownTactic(world());
  if (t == plain) setTactic(world(), extreme);
  else if (t == extreme) setTactic(world(), plain);
}

void Parkbus::onDraw(Canvas& c) {
  const PlayerData* pd = profile(world());
  const int t = tactic::valid(pd ? pd->tactic : tactic::balanced);
  if (t != plain && t != extreme) return;
  const double a = t == extreme ? 1 : 0.5;
  drawPicture(c, world(), "spr_tactic_toggle", x, y, kToggleSize, kToggleSize, colors::white, a, toggleFrame);
  drawPicture(c, world(), picture, x, y - 3, kToggleSize * 0.78, kToggleSize * 0.78, colors::white, a);
}

}  // namespace tovik
