#include <utility>
#include <vector>

#include "game/install.h"
#include "game/screens.h"
#include "platform/host.h"
#include "platform/world.h"
#include "shell/effects/explosion.h"
#include "shell/effects/money.h"
#include "shell/effects/toast.h"
#include "shell/effects/transition.h"
#include "shell/effects/transition2.h"
#include "shell/effects/transition2231.h"
#include "shell/firstrun/startuptutorial.h"
#include "shell/firstrun/tutorial.h"
#include "shell/firstrun/tutorialgreen.h"
#include "shell/firstrun/tutorialhome.h"
#include "shell/firstrun/tutorialknop.h"
#include "shell/firstrun/tutorialreset.h"
#include "shell/kinds.h"
#include "shell/sound/sound_buttons.h"
#include "shell/sound/soundcontrol.h"
#include "sound/sounds.h"

namespace tovik {

namespace {

void registerKinds(World& w) {
  w.registerKind<SoundControl>(kind::soundcontrol);
  w.registerKind<SoundButton>(kind::soundbutton);
  w.registerKind<SfxButton>(kind::sfxbutton);
  // One behaviour, each button naming its jingle; the first is the family's parent.
  w.registerKind<JingleButton>(kind::sound1, "", [](JingleButton& b) {
    b.jingle = sound::Soundopening_1;
    b.title = "JINGLE 1";
  });
  w.registerKind<JingleButton>(kind::sound3, kind::sound1, [](JingleButton& b) {
    b.jingle = sound::Soundopening_3;
    b.title = "JINGLE 2";
  });
  w.registerKind<Toast>(kind::toast);
  w.registerKind<Transition2>(kind::transition2);
  w.registerKind<Transition>(kind::transition);
  w.registerKind<Transition2231>(kind::transition2231);
  w.registerKind<Money>(kind::money);
  w.registerKind<Explosion>(kind::explosion);

  w.registerKind<StartupTutorial>(kind::startuptutorial);
  const struct {
    const char* kind;
    int colour;
  } colours[] = {{kind::tutorialgreen, 1}, {kind::tutorialblue, 2}, {kind::tutorialred, 3}};
  // The green button is the family's parent; the others set only their colour.
  for (const auto& c : colours) {
    int n = c.colour;
    w.registerKind<TutorialGreen>(c.kind, n == 1 ? "" : colours[0].kind,
                                  [n](TutorialGreen& b) { b.colour = n; });
  }
  w.registerKind<Tutorial>(kind::tutorial);
  // The first page button is the parent of the other seven, which set only their title and page.
  for (const HelpPage& p : kHelpPages) {
    const char* parent = &p == &kHelpPages[0] ? "" : kHelpPages[0].kind;
    w.registerKind<TutorialKnop>(p.kind, parent, [p](TutorialKnop& b) {
      b.title = p.title;
      b.page = p.page;
    });
  }
  w.registerKind<TutorialReset>(kind::tutorialreset);
  w.registerKind<TutorialHome>(kind::tutorialhome);
}

void addScreens(World& w) {
  // The first-run screen belongs to the start-up; its content is Tovik's introduction.
  w.extendScreen(screen::Room2_tutorial, {{kind::roombackground, 0, 0, {}},
                                          {kind::startuptutorial, 900, 490, {}},
                                          {kind::tutorialgreen, 1450, 360, {}},
                                          {kind::tutorialblue, 1450, 500, {}},
                                          {kind::tutorialred, 1450, 640, {}}});

  // The help room: the typed help, the page buttons in a column, the reset, the sound buttons and
  // the way home. The menu's column stays on the left edge when the room is entered from home, so
  // the page buttons stand to its right.
  std::vector<Placed> room = {{kind::roombackground, 0, 0, {}}, {kind::tutorial, 1000, 420, {}}};
  double y = 190;
  for (const HelpPage& p : kHelpPages) {
    room.push_back({p.kind, 485, y, {}});
    y += 76;
  }
  room.push_back({kind::tutorialreset, 485, 810, {}});
  room.push_back({kind::soundbutton, 680, 810, {}});
  room.push_back({kind::sfxbutton, 790, 810, {}});
  room.push_back({kind::sound1, 950, 810, {}});
  room.push_back({kind::sound3, 1140, 810, {}});
  room.push_back({kind::tutorialhome, 1470, 810, {}});
  w.registerScreen({screen::Room2_tutorial2, std::move(room), {}});

  // The switches on the home screen, in its lower right corner.
  w.extendScreen(screen::Room2_mainmenu,
                 {{kind::soundbutton, 1380, 815, {}}, {kind::sfxbutton, 1480, 815, {}}});
}

}  // namespace

void installShell(Host& host) {
  World& w = host.world();
  registerKinds(w);
  addScreens(w);
}

}  // namespace tovik
