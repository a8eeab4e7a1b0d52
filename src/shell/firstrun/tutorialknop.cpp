/*
 * Holds the help pages and the buttons that show them. A tap hands the button's page to the
 * Tutorial component found in the world, which types it out, so the button keeps no link to it.
 * The tint marks the press until the kUntint timer fires.
 */
#include "shell/firstrun/tutorialknop.h"

#include "platform/world.h"
#include "shell/firstrun/tutorial.h"
#include "shell/kinds.h"
#include "ui/draw.h"

namespace tovik {

// Typewriter starts a new line only at \n, so a long sentence needs its own breaks here. The
// header declares the same bound of 8, so adding a page means changing both.
const HelpPage kHelpPages[8] = {
    {kind::tutorialknop, "MANAGER NAME",
     "The 1st assignment:\n \n-Choose your Manager Name\n \nIf you tap the top left of your screen, \n where it says "
     "SUUUUPER MANAGER\nYou can easily adjust your name!"},
    {kind::tutorialknop2, "SELL PLAYER",
     "The 2nd assignment:\n \n-Sell one player\n \nGo to *TEAM*\nTap on one of the player cards.\nHit sell, and voila!"},
    {kind::tutorialknop3, "FORMATION",
     "The 3rd assignment:\n \n-Change your formation\n \nGo to *TEAM*\nTap on 3-5-2, 4-4-2, 4-3-3 or 5-4-1\nPure "
     "magic!"},
    {kind::tutorialknop4, "TEAM TALK",
     "The 4th assignment:\n \n-Hold your first team talk\n \nGo to *PLAY*\nEnter the cup, or hit *PLAY* on a "
     "friendly\nHit the megaphone next to *TEAM MORALE*\nWork your magic!"},
    {kind::tutorialknop5, "TOURN. MATCH",
     "The 5th assignment:\n \n-Play a tournament match\n \nGo to *PLAY*\nEnter the cup\n Get your team ready and hit "
     "*PLAY*\n Good Luck.... you'll need it. "},
    {kind::tutorialknop6, "KAMIKAZE",
     "KAMIKAZE\n \nslide the tactic slider all the way right\n now hit the icon that just appeared\nYour team wil now "
     "go all out on attack\n Beware off this extreme tactic\n Use it wisely "},
    {kind::tutorialknop7, "PARK THE BUS",
     "PARK THE BUS\n \nslide the tactic slider all the way left\n now tap the bus that just appeared\nYour team wil "
     "play as defensive as it gets\n Beware off this extreme tactic\n Use it wisely "},
    {kind::tutorialknop8, "MORE", "Need more help?\n \nI always have a tip for you on the *HOME* page."},
};

namespace {
constexpr double kW = 300, kH = 66;
}

// Leaves title and page alone, so values set before creation survive. TutorialReset calls this for
// the same look and then sets its own title.
void TutorialKnop::onCreate() {
  depth = 0;
  sprite = "spr_button";
  fitPicture(*this, kW, kH);
}

void TutorialKnop::onTap(Point) {
  tint = colors::pressed;
  arm(kUntint, 30);
  // With no Tutorial in the world the tap only tints the button.
  if (auto* help = world().first<Tutorial>()) help->typeText(page);
}

// TutorialReset arms the same timer and relies on this handler to clear its tint.
void TutorialKnop::onTimer(int k) {
  if (k == kUntint) tint = colors::white;
}

void TutorialKnop::onDraw(Canvas& c) {
  // The base draws first so that the title lies on top.
  Component::onDraw(c);
  drawTitle(c, title, x, y);
}

}  // namespace tovik
