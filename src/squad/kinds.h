#pragma once
// The names of the squad's kinds. The squad names a kind through these, never a bare text, so a
// misspelt kind fails to build.
#include <string>

#include "match/kinds.h"  // the match controller, which the cards read
#include "shell/kinds.h"  // the kinds of the shell the squad creates, removes or looks for

namespace tovik::kind {

inline constexpr char squadpitch[] = "squadpitch";
inline constexpr char position[] = "position";      // position1 .. position16: see numbered()
inline constexpr char playercard[] = "playercard";  // playercard1 .. playercard16: see numbered()
inline constexpr char playercard16[] = "playercard16";  // the last card: it publishes the strength
inline constexpr char formationbutton[] = "formationbutton";
inline constexpr char formationbutton352[] = "formationbutton352";
inline constexpr char formationbutton541[] = "formationbutton541";
inline constexpr char formationbutton442[] = "formationbutton442";
inline constexpr char sellplayer[] = "sellplayer";
inline constexpr char closeplayercard[] = "closeplayercard";

// The kind of one slot's place or card: numbered(position, 3) is "position3".
inline std::string numbered(const char* base, int slot) { return base + std::to_string(slot); }

}  // namespace tovik::kind
