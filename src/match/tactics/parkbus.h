#pragma once
// The toggle `parkbus` beside the slider's left stop: a tap turns defensive into park the bus and
// back. The toggle `kamikaze` beside the right stop is the same class with its own values: it turns
// attacking into kamikaze and back. Each shows only at its two tactics: faint at the plain one,
// full at the extreme one. Any other tactic leaves a tap without effect.
#include <string>

#include "match/tactics/tactic.h"
#include "platform/component.h"

namespace tovik {

class Parkbus : public Component {
 public:
  int plain = tactic::defensive;   // the slider's outer tactic the toggle stands by
  int extreme = tactic::parkTheBus;
  std::string picture = "spr_parkbus";
  int toggleFrame = 0;  // the toggle's body: 0 blue (park the bus), 1 red (kamikaze)

  void onCreate() override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
