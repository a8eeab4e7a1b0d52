#include "shell/firstrun/tutorial.h"

#include "platform/world.h"
#include "profile/player_data.h"

namespace tovik {

const char* const Tutorial::kGreeting = "Hello Manager! \nIs there something I can help you with? ";

void Tutorial::onCreate() {
  depth = 10;
  panelW = 720;
  panelH = 560;
  textTop = 45;
  tovikX = 1445;
  tovikY = 615;
  tovikW = 190;
  tovikH = 380;
  // By now the shirt colour is chosen: Tovik wears it.
  if (PlayerData* pd = profile(world())) tovikSprite = pd->color1 == 2 ? "spr_tovik_blue" : pd->color1 == 3 ? "spr_tovik_red" : "spr_tovik";
  typeText(kGreeting);
}

}  // namespace tovik
