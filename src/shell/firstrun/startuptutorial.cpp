#include "shell/firstrun/startuptutorial.h"

#include "platform/numbers.h"
#include "platform/utf8.h"
#include "platform/world.h"
#include "shell/firstrun/tutorialgreen.h"

namespace tovik {

namespace {
constexpr double kBelowView = 2;  // keeps the soft edge of the cut off screen too
}

const char* const StartupTutorial::kText1 =
    "Welcome manager! \nThanks for entering my world of Zamfiro Ruvarore.\nI'll give you 5 simple assignments;\n"
    "And award you 10 Million for each......";
const char* const StartupTutorial::kText2 =
    "The 5 assignments are\n \n-Choose your manager name\n-Sell one player\n-Change your formation\n"
    "-Hold your first team talk\n-Play a tournament match\n \nI will put them on the main page.\n \n"
    "Good luck gaffer!\n \nTap your prefered shirt color to start.";

void StartupTutorial::onCreate() {
  depth = 10;
  tovikX = 335;
  tovikW = 300;
  tovikH = 400;
  // His picture ends at the waist: he stands on the bottom edge of the view, whatever its height,
  // so that cut falls just off screen.
  const View& v = world().view();
  tovikY = v.y + v.h - tovikH / 2 + kBelowView;
  text_to_display = kText1;
  typewriter_index = 0;
  secondText = false;
}

void StartupTutorial::onStep() {
  Typewriter::onStep();
  // The last two characters of the first text are never shown: at two short of its end the
  // second text takes over and the colours can be chosen.
  if (!secondText &&
      approxEq(typewriter_index, static_cast<double>(utf8Length(text_to_display)) - 2)) {
    secondText = true;
    typeText(kText2);
    for (TutorialGreen* b : world().all<TutorialGreen>()) b->enable();
  }
}

}  // namespace tovik
