/*
 * Gives the background its picture and a depth of 1000.
 */
#include "shell/navigation/roombackground.h"

namespace tovik {

void RoomBackground::onCreate() {
  sprite = "spr_bg_plain";
  depth = 1000;
}

}  // namespace tovik
