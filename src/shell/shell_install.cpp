#include <memory>

#include "game/install.h"
#include "platform/host.h"
#include "platform/world.h"
#include "shell/money.h"
#include "shell/sound_buttons.h"
#include "shell/soundcontrol.h"
#include "shell/toast.h"
#include "shell/transition.h"
#include "shell/tutorial.h"

namespace tovik {

namespace {

template <class T, class F>
Factory makeWith(F set) {
  return [set] {
    auto c = std::make_unique<T>();
    set(*c);
    return std::unique_ptr<Component>(std::move(c));
  };
}

void registerKinds(World& w) {
  w.registerKind<SoundControl>("soundcontrol");
  w.registerKind<SoundButton>("soundbutton");
  w.registerKind<SfxButton>("sfxbutton");
  w.registerKind("sound1", "", makeWith<JingleButton>([](JingleButton& b) {
                   b.jingle = "Soundopening_1";
                   b.title = "JINGLE 1";
                 }));
  w.registerKind("sound3", "", makeWith<JingleButton>([](JingleButton& b) {
                   b.jingle = "Soundopening_3";
                   b.title = "JINGLE 2";
                 }));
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
  for (const auto& c : colours) {
    int n = c.colour;
    w.registerKind(c.kind, "", makeWith<TutorialColour>([n](TutorialColour& b) { b.colour = n; }));
  }
  w.registerKind<TutorialHelp>("tutorial");
  for (const HelpPage& p : kHelpPages) {
    w.registerKind(p.kind, "", makeWith<TutorialKnop>([p](TutorialKnop& b) {
                     b.title = p.title;
                     b.page = p.page;
                   }));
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
