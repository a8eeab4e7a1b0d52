/*
 * Draws the back button of a cup room and, on a tap, goes to the cup-select screen; the hit box is
 * a square centred on the picture and exactly as large.
 */
#include "competitions/closetournament.h"

#include "game/screens.h"
#include "platform/world.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

void CloseTournament::onCreate() {
  sprite = "spr_cup_close";
  depth = -1000;
  const double h = navlayout::kButtonSize / 2;
  hitBox = Box{-h, -h, h, h};
}

void CloseTournament::onDraw(Canvas& c) {
  drawPicture(c, world(), sprite, x, y, navlayout::kButtonSize, navlayout::kButtonSize, tint, alpha);
}

void CloseTournament::onTap(Point) { world().gotoScreen(screen::Room3_cupselect); }

}  // namespace tovik
