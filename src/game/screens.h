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
// The cup rooms: the first cup, cups 2 to 10, and the elite leagues (competition 11).
inline constexpr char Room3_cup[] = "Room3_cup";
inline constexpr char Room3_cup2[] = "Room3_cup2";
inline constexpr char Room3_cup3[] = "Room3_cup3";
inline constexpr char Room3_cup4[] = "Room3_cup4";
inline constexpr char Room3_cup5[] = "Room3_cup5";
inline constexpr char Room3_cup6[] = "Room3_cup6";
inline constexpr char Room3_cup7[] = "Room3_cup7";
inline constexpr char Room3_cup8[] = "Room3_cup8";
inline constexpr char Room3_cup9[] = "Room3_cup9";
inline constexpr char Room3_cup10[] = "Room3_cup10";
inline constexpr char Room3_cup11[] = "Room3_cup11";
// The room of competition 1..11; nullptr outside that range.
inline const char* cupRoom(int cuplevel) {
  static const char* const rooms[] = {Room3_cup,  Room3_cup2, Room3_cup3, Room3_cup4,  Room3_cup5, Room3_cup6,
                                      Room3_cup7, Room3_cup8, Room3_cup9, Room3_cup10, Room3_cup11};
  return cuplevel >= 1 && cuplevel <= 11 ? rooms[cuplevel - 1] : nullptr;
}
inline constexpr char Room4_team[] = "Room4_team";
inline constexpr char Room4_team_matchprep[] = "Room4_team_matchprep";
inline constexpr char Room5_transfermarket[] = "Room5_transfermarket";
inline constexpr char Room6_claimplayerX[] = "Room6_claimplayerX";
inline constexpr char Room_shopmain[] = "Room_shopmain";
inline constexpr char Room_shop2[] = "Room_shop2";

}  // namespace tovik::screen
