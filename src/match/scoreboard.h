#pragma once
// The board of one half: made by the match controller right after a half's simulation, it turns
// the half report into the half's timeline and statistics, then plays the half back and shows the
// half's board.
#include "platform/component.h"
#include "shell/effects/match_playback.h"

namespace tovik {

class Scoreboard : public Component, public MatchPlayback {
public:
  void dumpFields(nlohmann::json& out) const override;
};

}  // namespace tovik
