#pragma once
// The sound switches (`soundbutton` for music, `sfxbutton` for effects) and the jingle buttons
// (`sound1`, `sound3`: one behaviour, each naming its sound).
#include <string>

#include "platform/component.h"
#include "sound/sounds.h"

namespace tovik {

// The switches are drawn this size wherever they stand.
constexpr double kSwitchSize = 90;

class SoundButton : public Component {
public:
  void onCreate() override;
  void onTap(Point) override;
  void onStep() override;  // the picture follows the switch, also when another switch flips it
};

class SfxButton : public Component {
public:
  void onCreate() override;
  void onTap(Point) override;
  void onStep() override;
};

class JingleButton : public Component {
public:
  std::string jingle = sound::Soundopening_1;
  std::string title = "JINGLE 1";
  void onCreate() override;
  void onTap(Point) override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
