#pragma once
// The information panel `tournament1B` of a cup room: name, difficulty stars, style and grand
// prize; behind the stage list its backdrop while the competition is the entered one. The members
// tournament2B..tournament11B set only their texts and difficulty.
#include <string>

#include "platform/component.h"

namespace tovik {

class Tournament1B : public Component {
public:
  std::string name = "COFFEE CUP";
  int difficulty = 1;  // 0..5
  std::string styletext = "UNLIMITED TRYS. NO KO";
  std::string prizetext = "26 MILLION";

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // The frame of the five-frame star picture for a difficulty (the cup-select strip uses it too).
  static int starFrame(int difficulty);
};

}  // namespace tovik
