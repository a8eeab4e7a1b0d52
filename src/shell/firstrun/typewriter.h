#pragma once
// Texts typed out a few characters a frame on a panel, with Tovik beside it talking while they
// type: the first-run introduction and the help room's text.
#include <string>

#include "platform/component.h"

namespace tovik {

class Typewriter : public Component {
public:
  static constexpr double kSpeed = 0.3;  // characters a frame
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

}  // namespace tovik
