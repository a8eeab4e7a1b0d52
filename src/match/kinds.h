#pragma once
// The names of the match area's kinds. The match area names a kind through these, never a bare
// text, so a misspelt kind fails to build.
namespace tovik::kind {

// The opponent of the next match: long-lived from start-up.
inline constexpr char opponent[] = "opponent";
// The SCOUT button on the match-preparation screen and the scouting report it opens.
inline constexpr char clickmatchday[] = "clickmatchday";
inline constexpr char matchdaypopup[] = "matchdaypopup";

}  // namespace tovik::kind
