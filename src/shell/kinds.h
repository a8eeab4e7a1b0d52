#pragma once
// The names of the shell's component kinds. The shell names a kind through these, never a bare
// text, so a misspelt kind fails to build.
namespace tovik::kind {

// Start-up screens and the display scaling.
inline constexpr char gameloader[] = "gameloader";
inline constexpr char gdprscreen_1[] = "gdprscreen_1";
inline constexpr char gdprscreen[] = "gdprscreen";
inline constexpr char readlink_1[] = "readlink_1";
inline constexpr char readlink[] = "readlink";
inline constexpr char logo[] = "logo";
inline constexpr char autoadvance[] = "autoadvance";
inline constexpr char moreZamfiro[] = "moreZamfiro";
inline constexpr char ScaleController[] = "ScaleController";
inline constexpr char startupbackdrop[] = "startupbackdrop";

// Sound control and its buttons.
inline constexpr char soundcontrol[] = "soundcontrol";
inline constexpr char soundbutton[] = "soundbutton";
inline constexpr char sfxbutton[] = "sfxbutton";
inline constexpr char sound1[] = "sound1";
inline constexpr char sound3[] = "sound3";

// Notification and screen effects.
inline constexpr char toast[] = "toast";
inline constexpr char transition2[] = "transition2";
inline constexpr char transition[] = "transition";
inline constexpr char transition2231[] = "transition2231";
inline constexpr char money[] = "money";
inline constexpr char explosion[] = "explosion";

// First run and the help room.
inline constexpr char startuptutorial[] = "startuptutorial";
inline constexpr char tutorialgreen[] = "tutorialgreen";
inline constexpr char tutorialblue[] = "tutorialblue";
inline constexpr char tutorialred[] = "tutorialred";
inline constexpr char tutorial[] = "tutorial";
inline constexpr char tutorialknop[] = "tutorialknop";
inline constexpr char tutorialknop2[] = "tutorialknop2";
inline constexpr char tutorialknop3[] = "tutorialknop3";
inline constexpr char tutorialknop4[] = "tutorialknop4";
inline constexpr char tutorialknop5[] = "tutorialknop5";
inline constexpr char tutorialknop6[] = "tutorialknop6";
inline constexpr char tutorialknop7[] = "tutorialknop7";
inline constexpr char tutorialknop8[] = "tutorialknop8";
inline constexpr char tutorialreset[] = "tutorialreset";
inline constexpr char tutorialhome[] = "tutorialhome";

// Navigation: the menu and its buttons, the back button, the shop's ways in, the screen frame.
inline constexpr char buttonparent[] = "buttonparent";
inline constexpr char homebutton[] = "homebutton";
inline constexpr char teambutton[] = "teambutton";
inline constexpr char transferbutton[] = "transferbutton";
inline constexpr char shopbutton[] = "shopbutton";
inline constexpr char tournamentbutton[] = "tournamentbutton";
inline constexpr char menu[] = "menu";
inline constexpr char only1menu[] = "only1menu";
inline constexpr char backtoprev[] = "backtoprev";
inline constexpr char gotofunds[] = "gotofunds";
inline constexpr char gotonutrition[] = "gotonutrition";
inline constexpr char headergotofunds[] = "headergotofunds";
inline constexpr char headergotonutrition[] = "headergotonutrition";
inline constexpr char roombackground[] = "roombackground";
inline constexpr char roomtitle[] = "roomtitle";

// The manager header and its name entry.
inline constexpr char managerbutton[] = "managerbutton";
inline constexpr char managernameentry[] = "managernameentry";
inline constexpr char savemanagername[] = "savemanagername";
inline constexpr char closemanagername[] = "closemanagername";

// The stadium card and its buttons.
inline constexpr char stadium[] = "stadium";
inline constexpr char maintenancestadium[] = "maintenancestadium";
inline constexpr char upgradestadium[] = "upgradestadium";

// The home screen's panel with the first tasks (later the career statistics), its cash-in
// button, and the notice panel with claims waiting or one of Tovik's tips.
inline constexpr char homeUI[] = "homeUI";
inline constexpr char claimtutorial[] = "claimtutorial";
inline constexpr char noticepanel[] = "noticepanel";

// The squad screen's help button and the help popup it opens; the feature vote: `vote` carries
// the behaviour, vote1..3 differ in the event they send.
inline constexpr char callforhelp[] = "callforhelp";
inline constexpr char popuphelp[] = "popuphelp";
inline constexpr char vote[] = "vote";
inline constexpr char vote1[] = "vote1";
inline constexpr char vote2[] = "vote2";
inline constexpr char vote3[] = "vote3";

// Kinds of the match and its rewards, which the shell looks for before their areas exist; their
// names move to those areas' own headers when they are built.
inline constexpr char scoreboard[] = "scoreboard";
inline constexpr char rewards[] = "rewards";
inline constexpr char boosters[] = "boosters";

}  // namespace tovik::kind
