#pragma once
// The profile's kinds: the club record and the developer buttons.
namespace tovik::kind {

inline constexpr char playerdata[] = "playerdata";
inline constexpr char cleardata[] = "cleardata";
inline constexpr char clearwinslosses[] = "clearwinslosses";
inline constexpr char managerlevelplus[] = "managerlevelplus";

}  // namespace tovik::kind
