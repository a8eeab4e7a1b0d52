/*
 * Reuses TutorialKnop's look for a button that writes 0 to seven tutorial keys and then restarts
 * the game, which happens even when there is no storage.
 */
#include "shell/firstrun/tutorialreset.h"

#include "platform/storage.h"
#include "platform/world.h"

namespace tovik {

void TutorialReset::onCreate() {
  TutorialKnop::onCreate();
  title = "RESET TUTORIAL";
}

void TutorialReset::onTap(Point) {
  tint = colors::pressed;
  arm(kUntint, 30);
  if (Storage* st = svc().storage)
    for (const char* key : {"tutorialcompleted", "tutorial", "tutorial1", "tutorial2", "tutorial3", "tutorial4",
                            "tutorial5"})
      st->writeNumber("profile data", key, 0);
  world().restartGame();
}

}  // namespace tovik
