#pragma once
// The names of the competitions' kinds. The competitions name a kind through these, never a bare
// text, so a misspelt kind fails to build.
#include "match/kinds.h"
#include "shell/kinds.h"

namespace tovik::kind {

// A cup room: the parameter holder (first of the room), the entry button, the board-bonus popup,
// the back button and the two developer buttons.
inline constexpr char tourney1[] = "tourney1";
inline constexpr char tournamentmanager[] = "tournamentmanager";
inline constexpr char boardbonus[] = "boardbonus";
inline constexpr char closetournament[] = "closetournament";
inline constexpr char cupstageplus[] = "cupstageplus";
inline constexpr char min2games[] = "min2games";

// The information panel of each room: tournament1B carries the behaviour, the others their texts.
inline constexpr char tournament1B[] = "tournament1B";
inline constexpr const char* tournamentB[] = {tournament1B,   "tournament2B", "tournament3B", "tournament4B",
                                              "tournament5B", "tournament6B", "tournament7B", "tournament8B",
                                              "tournament9B", "tournament10B", "tournament11B"};

// The stage tiles: match1 carries the behaviour, match2..match10 their numbers.
inline constexpr char match1[] = "match1";
inline constexpr const char* matchTile[] = {match1,   "match2", "match3", "match4", "match5",
                                            "match6", "match7", "match8", "match9", "match10"};

// The cup-select strip: tournamentParent carries the behaviour, tournament1..tournament11 their values.
inline constexpr char tournamentParent[] = "tournamentParent";
inline constexpr const char* tournamentTile[] = {"tournament1", "tournament2", "tournament3", "tournament4",
                                                 "tournament5", "tournament6", "tournament7", "tournament8",
                                                 "tournament9", "tournament10", "tournament11"};
// The cup-select overlay, the home card of the current competition and its tap area.
inline constexpr char tournamentGUI[] = "tournamentGUI";
inline constexpr char currentplay[] = "currentplay";
inline constexpr char gototournament[] = "gototournament";

// The friendly buttons: matchfriendly carries the behaviour, the others their values.
inline constexpr char matchfriendly[] = "matchfriendly";
inline constexpr char matchfriendly1[] = "matchfriendly1";
inline constexpr char matchfriendly2[] = "matchfriendly2";

// The elite leagues: the season panel of the elite room and its season-end popup.
inline constexpr char matchseasons[] = "matchseasons";
inline constexpr char eliteseasonend[] = "eliteseasonend";

}  // namespace tovik::kind
