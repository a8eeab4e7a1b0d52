#include <memory>

#include "game/install.h"
#include "platform/host.h"
#include "platform/world.h"
#include "shell/effects/money.h"
#include "shell/sound/sound_buttons.h"
#include "shell/sound/soundcontrol.h"
#include "shell/effects/toast.h"
#include "shell/effects/transition.h"
#include "shell/firstrun/tutorial.h"
#include "sound/sounds.h"

namespace tovik {

namespace {

void registerKinds(World& w) {
  w.registerKind<SoundControl>("soundcontrol");
  w.registerKind<SoundButton>("soundbutton");
  w.registerKind<SfxButton>("sfxbutton");
  // One behaviour, each button naming its jingle; the first is the family's parent.
  w.registerKind<JingleButton>("sound1", "", [](JingleButton& b) {
    b.jingle = sound::Soundopening_1;
    b.title = "JINGLE 1";
  });
  w.registerKind<JingleButton>("sound3", "sound1", [](JingleButton& b) {
    b.jingle = sound::Soundopening_3;
    b.title = "JINGLE 2";
  });
  w.registerKind<Toast>("toast");
  w.registerKind<Transition2>("transition2");
  w.registerKind<Transition>("transition");
  w.registerKind<Transition2231>("transition2231");
  w.registerKind<Money>("money");
  w.registerKind<Explosion>("explosion");

  w.registerKind<StartupTutorial>("startuptutorial");
  const struct {
    const char* kind;
    int colour;
  } colours[] = {{"tutorialgreen", 1}, {"tutorialblue", 2}, {"tutorialred", 3}};
  // The green button is the family's parent; the others set only their colour.
  for (const auto& c : colours) {
    int n = c.colour;
    w.registerKind<TutorialColour>(c.kind, n == 1 ? "" : colours[0].kind, [n](TutorialColour& b) { b.colour = n; });
  }
  w.registerKind<TutorialHelp>("tutorial");
  // The first page button is the parent of the other seven, which set only their title and page.
  for (const HelpPage& p : kHelpPages) {
    w.registerKind<TutorialKnop>(p.kind, &p == &kHelpPages[0] ? "" : kHelpPages[0].kind, [p](TutorialKnop& b) {
      b.title = p.title;
      b.page = p.page;
    });
  }
  w.registerKind<TutorialReset>("tutorialreset");
  w.registerKind<TutorialHome>("tutorialhome");
}

void addScreens(World& w) {
  // The first-run screen belongs to the start-up; its content is Tovik's introduction.
  w.extendScreen("Room2_tutorial", {{"roombackground", 0, 0, {}},
                                    {"startuptutorial", 900, 490, {}},
                                    {"tutorialgreen", 1450, 360, {}},
                                    {"tutorialblue", 1450, 500, {}},
                                    {"tutorialred", 1450, 640, {}}});

  // The help room: the typed help, the page buttons in a column, the reset, the sound buttons and
  // the way home.
  std::vector<Placed> room = {{"roombackground", 0, 0, {}}, {"tutorial", 960, 420, {}}};
  double y = 190;
  for (const HelpPage& p : kHelpPages) {
    room.push_back({p.kind, 370, y, {}});
    y += 76;
  }
  room.push_back({"tutorialreset", 370, 810, {}});
  room.push_back({"soundbutton", 680, 810, {}});
  room.push_back({"sfxbutton", 790, 810, {}});
  room.push_back({"sound1", 950, 810, {}});
  room.push_back({"sound3", 1140, 810, {}});
  room.push_back({"tutorialhome", 1470, 810, {}});
  w.registerScreen({"Room2_tutorial2", std::move(room), {}});

  // The switches on the home screen, in its lower right corner.
  w.extendScreen("Room2_mainmenu", {{"soundbutton", 1380, 815, {}}, {"sfxbutton", 1480, 815, {}}});
}

}  // namespace

void installShell(Host& host) {
  World& w = host.world();
  registerKinds(w);
  addScreens(w);
  // Long-lived from every start of the game, after the profile.
  w.addGameStart([](World& world) {
    if (!world.exists("soundcontrol")) world.create("soundcontrol");
  });
}

}  // namespace tovik
