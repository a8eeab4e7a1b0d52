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
inline constexpr char reward[] = "reward";                // the code of the bonus asked for last

// Match and career state, set to their start values by the club record at every start.
inline constexpr char teamdifference[] = "teamdifference";
inline constexpr char score[] = "score";
inline constexpr char opponentname[] = "opponentname";
inline constexpr char redcard1[] = "redcard1";
inline constexpr char redcard2[] = "redcard2";
inline constexpr char redcardpos2[] = "redcardpos2";
inline constexpr char redcardname1[] = "redcardname1";
inline constexpr char redcardname2[] = "redcardname2";
inline constexpr char redcardname12nd[] = "redcardname12nd";
inline constexpr char redcardname22nd[] = "redcardname22nd";
inline constexpr char yellowcard3[] = "yellowcard3";
inline constexpr char yellowcarda[] = "yellowcarda";
inline constexpr char yellowcardb[] = "yellowcardb";
inline constexpr char yellowcardc[] = "yellowcardc";
inline constexpr char cupstage[] = "cupstage";
inline constexpr char friendly[] = "friendly";
inline constexpr char playerreward[] = "playerreward";
inline constexpr char kickoffcomment[] = "kickoffcomment";
inline constexpr char talk[] = "talk";
inline constexpr char winner[] = "winner";  // the club won the match just booked

// The half report and the match statistics the half simulation and the boards keep.
inline constexpr char team1chances[] = "team1chances";  // this half's chances of each side
inline constexpr char team2chances[] = "team2chances";
inline constexpr char shots1[] = "shots1";               // the match statistics so far
inline constexpr char shots2[] = "shots2";
inline constexpr char ontarget1[] = "ontarget1";
inline constexpr char ontarget2[] = "ontarget2";
inline constexpr char possesion1[] = "possesion1";
inline constexpr char possesion2[] = "possesion2";
inline constexpr char megoal1[] = "megoal1";             // the live score at the start of a half
inline constexpr char megoal2[] = "megoal2";
// The first half's two timeline lists, each as a text (see match/half_timeline.h).
inline constexpr char goaltime1sthalf_array_team1[] = "goaltime1sthalf_array_team1";
inline constexpr char goaltime1sthalf_array_team2[] = "goaltime1sthalf_array_team2";

// The match setup every launcher (stage tile, friendly button, season panel) fills before it opens
// the match-preparation screen; `friendly`, `final`, `cupstage` and the red-card values above
// belong to it too.
inline constexpr char matchreward[] = "matchreward";  // win bonus, currency units
inline constexpr char bigprize[] = "bigprize";        // paid on top of the win bonus (a won final)
inline constexpr char backroom[] = "backroom";        // the screen leaving the match leads back to

// The opponent's kit colour (opacity in the top byte) and the match-day conditions.
inline constexpr char color2[] = "color2";
inline constexpr char weather[] = "weather";
inline constexpr char ref[] = "ref";
inline constexpr char pitch[] = "pitch";

// The cup-select strip: the x of place 0 after the shift.
inline constexpr char startx[] = "startx";

}  // namespace tovik::global
