#pragma once
// The keys of the club's stored data: baseplayers.dat and the settings the profile reads from the
// section "profile data". Every area names them through these, never a bare text.
#include <string>

namespace tovik::profile_key {

// --- baseplayers.dat. The slots 1..16 are keyed "p1".."p16" (see slot()).
inline constexpr char formation[] = "formation";
inline constexpr char managername[] = "managername";
inline constexpr char funds[] = "funds";
inline constexpr char cuplevel[] = "cuplevel";
inline constexpr char cupstage[] = "cupstage";
inline constexpr char managerlevel[] = "managerlevel";
inline constexpr char tactic[] = "tactic";
inline constexpr char morale[] = "morale";
inline constexpr char fitness[] = "fitness";
inline constexpr char lasagna[] = "lasagna";
inline constexpr char drink[] = "drink";
inline constexpr char won[] = "won";
inline constexpr char lost[] = "lost";

// The key of squad slot n.
inline std::string slot(int n) { return "p" + std::to_string(n); }

// --- settings section "profile data", as far as the profile reads or writes it.
inline constexpr char degrond[] = "degrond";  // stadium level
inline constexpr char draws[] = "draws";
inline constexpr char ec[] = "ec";
inline constexpr char ga[] = "ga";
inline constexpr char gf[] = "gf";
inline constexpr char kelmo[] = "kelmo";      // shirt-colour index
inline constexpr char lnp[] = "lnp";
inline constexpr char playing[] = "playing";  // the kind of match under way (see mark)
inline constexpr char talk[] = "talk";
inline constexpr char tutorial4[] = "tutorial4";  // the home checklist's task: a team talk given
inline constexpr char wnp[] = "wnp";

// The values of "playing": the kind of match under way from the first half's kick-off until its
// result is booked.
namespace mark {
inline constexpr int none = 1;
inline constexpr int cup = 2;
inline constexpr int season = 3;
inline constexpr int friendly = 4;
}  // namespace mark

}  // namespace tovik::profile_key
