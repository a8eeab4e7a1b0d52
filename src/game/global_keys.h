#pragma once
// The names of the game's globals (values that cross screens). Every area names a global through
// these, never a bare text.
namespace tovik::global {

inline constexpr char dev[] = "dev";                      // 1: the developer buttons show
inline constexpr char popup[] = "popup";                  // 1 while a popup is open
inline constexpr char lastroom[] = "lastroom";            // where the back button leads
inline constexpr char impulse[] = "impulse";
inline constexpr char following[] = "following";          // 1 while a card is dragged
inline constexpr char refreshlineup[] = "refreshlineup";
inline constexpr char newplayerslot[] = "newplayerslot";
inline constexpr char subbed[] = "subbed";
inline constexpr char redcardpos1[] = "redcardpos1";
inline constexpr char yellowcard1[] = "yellowcard1";
inline constexpr char yellowcard2[] = "yellowcard2";
inline constexpr char color1[] = "color1";
inline constexpr char stadiumlevel[] = "stadiumlevel";
inline constexpr char stadiumboost[] = "stadiumboost";
inline constexpr char managerxp[] = "managerxp";
inline constexpr char final[] = "final";

}  // namespace tovik::global
