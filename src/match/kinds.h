#pragma once
// The names of the match area's kinds. The match area names a kind through these, never a bare
// text, so a misspelt kind fails to build.
#include "shell/kinds.h"  // the board `scoreboard` and the effects the match creates

namespace tovik::kind {

// The pitch panel that starts the match controls, and the match controller.
inline constexpr char field[] = "field";
inline constexpr char runsim[] = "runsim";

// The opponent of the next match: long-lived from start-up.
inline constexpr char opponent[] = "opponent";
// The SCOUT button on the match-preparation screen and the scouting report it opens.
inline constexpr char clickmatchday[] = "clickmatchday";
inline constexpr char matchdaypopup[] = "matchdaypopup";

}  // namespace tovik::kind
