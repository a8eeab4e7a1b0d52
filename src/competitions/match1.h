#pragma once
// A stage tile of a cup room: `match1` carries the behaviour, match2..match10 set their stage.
// Shows the stage's label and stored result; the tile of the current stage launches its match.
#include <string>

#include "platform/component.h"

namespace tovik {

class Match1 : public Component {
public:
  int stage = 1;
  std::string stage2 = "1";  // the tile's key in tourney.dat
  double opponentstrength = 0;
  std::string displayscore;  // the stored result

  Match1();
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void dumpFields(nlohmann::json& out) const override;

  // Which of the three pictures the tile shows.
  enum class Look { unplayed, current, played };
  Look look() const;
};

}  // namespace tovik
