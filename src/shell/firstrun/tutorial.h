#pragma once
// The first-run screen `Room2_tutorial` (Tovik's typed introduction and the shirt-colour choice)
// and the help room `Room2_tutorial2` (greeting, eight help pages, the reset).
#include <string>

#include "platform/canvas.h"
#include "platform/component.h"

namespace tovik {

// Texts typed out a few characters a frame, with Tovik beside the panel.
class Typewriter : public Component {
public:
  static constexpr double kSpeed = 0.3;       // characters a frame
  static constexpr double kLineSpacing = 50;

  std::string text_to_display;
  double typewriter_index = 0;

  void onStep() override;
  void onDraw(Canvas& c) override;
  // Replaces the text and types it from its first character.
  void typeText(const std::string& text);

protected:
  // The panel's box (centred on the component) and Tovik's box (centred on tovikX, tovikY).
  double panelW = 900, panelH = 720, textTop = 36;
  double tovikX = 0, tovikY = 0, tovikW = 260, tovikH = 460;
  std::string tovikSprite = "spr_tovik";
  int talking = 0;  // frames typed so far of the current text, for Tovik's mouth
};

// `startuptutorial`: the two introduction texts; the colour buttons appear when the first is done.
class StartupTutorial : public Typewriter {
public:
  static const char* const kText1;
  static const char* const kText2;
  bool secondText = false;
  void onCreate() override;
  void onStep() override;
};

// The colour buttons `tutorialgreen`, `tutorialblue`, `tutorialred` (each sets only its colour).
class TutorialColour : public Component {
public:
  static constexpr int kUntint = 4;
  int colour = 1;        // 1 green, 2 blue, 3 red
  bool enabled = false;  // hidden and deaf to taps until the introduction is done
  void onCreate() override;
  void onTap(Point) override;
  void onTimer(int k) override;
  void enable();
};

// `tutorial`: the help room's typed text, starting with the greeting.
class TutorialHelp : public Typewriter {
public:
  static const char* const kGreeting;
  void onCreate() override;
};

// The page buttons `tutorialknop`, `tutorialknop2` .. `tutorialknop8` (each sets only its title
// and page).
class TutorialKnop : public Component {
public:
  static constexpr int kUntint = 4;
  std::string title;
  std::string page;
  void onCreate() override;
  void onTap(Point) override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
};

// `tutorialreset`: brings back the first run and the task checklist.
class TutorialReset : public TutorialKnop {
public:
  void onCreate() override;
  void onTap(Point) override;
};

// `tutorialhome`: the help room's way back to the home screen.
class TutorialHome : public Component {
public:
  void onCreate() override;
  void onTap(Point) override;
};

struct HelpPage {
  const char* kind;
  const char* title;
  const char* page;
};
// The eight pages in button order.
extern const HelpPage kHelpPages[8];

// Shirt colour of a colour number (1 green, 2 blue, 3 red).
Color shirtColour(int colour);

}  // namespace tovik
