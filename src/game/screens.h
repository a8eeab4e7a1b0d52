#pragma once
// The names of the game's screens. Every area names a screen through these, never a bare text, so a
// misspelt screen fails to build.
namespace tovik::screen {

inline constexpr char Room0_loadscreen[] = "Room0_loadscreen";
inline constexpr char room0_gdpr[] = "room0_gdpr";
inline constexpr char Room2_tutorial[] = "Room2_tutorial";
inline constexpr char Room1_startup[] = "Room1_startup";
inline constexpr char Room2_mainmenu[] = "Room2_mainmenu";
inline constexpr char Room2_tutorial2[] = "Room2_tutorial2";
inline constexpr char Room3_cupselect[] = "Room3_cupselect";
inline constexpr char Room4_team[] = "Room4_team";
inline constexpr char Room4_team_matchprep[] = "Room4_team_matchprep";
inline constexpr char Room5_transfermarket[] = "Room5_transfermarket";
inline constexpr char Room_shopmain[] = "Room_shopmain";
inline constexpr char Room_shop2[] = "Room_shop2";

}  // namespace tovik::screen
