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

// The star ratings of the squad and of the opponent, and the team-talk panel that holds the
// half-time clock: the match controls remove or wait for them once they are there.
inline constexpr char teamrating[] = "teamrating";
inline constexpr char opponentrating[] = "opponentrating";
inline constexpr char teamtalk[] = "teamtalk";

// The commentary box of the live match: one line of the half's commentary typed out.
inline constexpr char metext[] = "metext";

// What the live match shows besides the board and the commentary: the event card of a goal, card
// or penalty, the live marker by the clock, and three figures that cross the pitch.
inline constexpr char playerface[] = "playerface";
inline constexpr char livesim[] = "livesim";
inline constexpr char fieldrunnersmal[] = "fieldrunnersmal";
inline constexpr char fieldflyer[] = "fieldflyer";
inline constexpr char fieldrunner[] = "fieldrunner";

// The water-bottle gift the playback may drop late in a half.
inline constexpr char special[] = "special";

// The manager's tools for the next half: the tactic slider and its two toggles, the coach who
// opens the team talk (`teamtalk` above) and its close button, the doctor with the fitness
// boosters, the coach boost of the live half, and the two booster packs of the nutrition screen
// (their feedback `boosters` is the shell's, whose header hides its counts under it).
inline constexpr char slider[] = "slider";
inline constexpr char parkbus[] = "parkbus";
inline constexpr char kamikaze[] = "kamikaze";
inline constexpr char coach[] = "coach";
inline constexpr char exittalk[] = "exittalk";
inline constexpr char doctor[] = "doctor";
inline constexpr char matchboost[] = "matchboost";
inline constexpr char buydrink[] = "buydrink";
inline constexpr char buylasagna[] = "buylasagna";

// The penalty shoot-out after a level cup match, its two rows of kick marks, and the toggle of the
// second half's board between the half's and the whole match's statistics.
inline constexpr char tiebreak[] = "tiebreak";
inline constexpr char penaltybar[] = "penaltybar";
inline constexpr char switchdata[] = "switchdata";

}  // namespace tovik::kind
