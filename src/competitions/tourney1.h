#pragma once
// The holder `tourney1` of a competition's parameters: first of its cup room (the stage tiles read
// their strengths from it when they are made); the cup-select screen holds one in the friendly
// form. Its creation works the figures out and makes the room the one a match returns to.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"

namespace tovik {

class Tourney1 : public Component {
public:
  static constexpr int kMaxStages = 10;

  int cuplevel = 1;             // 1..11; 0 in the friendly form
  std::string cupname = "COFFEE CUP";
  std::int64_t rewardfunds = 0; // the prize pot once created
  double opponentlow = 5;
  double opponenthigh = 18;
  std::int64_t entryfee = 0;
  int matches = 6;              // the last stage is the final
  double opponentplus = 0;      // strength step between stages
  std::int64_t matchreward = 0; // win bonus of every stage
  std::int64_t bigprize = 0;    // paid on top of it for a won final
  std::array<double, kMaxStages> smatch{};  // strengths of stages 1..10, 0 beyond `matches`
  std::string word = "MILLION";
  std::string mrw, bpr;         // win bonus and pot in millions, as the rewards show them

  void onCreate() override;
  void onDraw(Canvas&) override {}
  void dumpFields(nlohmann::json& out) const override;

  // Strength of stage n (1..10); 0 outside.
  double stageStrength(int n) const { return n >= 1 && n <= kMaxStages ? smatch[static_cast<std::size_t>(n - 1)] : 0; }
};

// The room's holder, if it exists.
Tourney1* cupHolder(class World& w);

// What the holder of a room shows, worked out without one: the competition a match launched from
// that room belongs to (the first cup's for a room that holds no competition).
struct CupFigures {
  int cuplevel = 1;
  std::string cupname;
  int matches = 0;
  std::string mrw, bpr;
};
CupFigures cupFigures(std::string_view room);

}  // namespace tovik
