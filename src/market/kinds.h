#pragma once
// The names of the market's kinds. The market names a kind through these, never a bare text, so a
// misspelt kind fails to build.
#include "shell/kinds.h"  // the shell's kinds the market creates or looks for

namespace tovik::kind {

// The market's controller (refill and display of the stored list) and the panel behind the list.
inline constexpr char transfercontroller[] = "transfercontroller";
inline constexpr char transferback[] = "transferback";

// The five offer slots: transferplayerPARENT carries the behaviour, transferplayer1..5 their slot.
inline constexpr char transferplayerPARENT[] = "transferplayerPARENT";
inline constexpr const char* transferplayer[] = {"transferplayer1", "transferplayer2", "transferplayer3",
                                                 "transferplayer4", "transferplayer5"};
// The purchase popup's buttons.
inline constexpr char closeplayerbuy[] = "closeplayerbuy";
inline constexpr char buyplayer[] = "buyplayer";

// The developer buttons of the market screen (only with --dev).
inline constexpr char transferfundmin[] = "transferfundmin";
inline constexpr char transferfundsplus[] = "transferfundsplus";

// The refresh button with its due time, the speed-up button and the extra-listing button.
inline constexpr char refreshtransfermarket[] = "refreshtransfermarket";
inline constexpr char speeduptransfer[] = "speeduptransfer";
inline constexpr char extratransfer[] = "extratransfer";

// The special offer: transferplayerSpecial sells player 205, transferplayerSpecial2 player 204.
inline constexpr char transferplayerSpecial[] = "transferplayerSpecial";
inline constexpr char transferplayerSpecial2[] = "transferplayerSpecial2";
inline constexpr char closespecialbuy[] = "closespecialbuy";
inline constexpr char buyspecial[] = "buyspecial";

// The "DONE DEAL" stamp that a purchase slams onto the squad screen.
inline constexpr char dealstamp[] = "dealstamp";

// The claim screen: its controller, the marker beside the first column and the way home; the
// claim card transferplayerFREE carries the behaviour, transferplayer204..206 their player; the
// claim popup's buttons.
inline constexpr char claimcontroller[] = "claimcontroller";
inline constexpr char claimpoint[] = "claimpoint";
inline constexpr char closeclaimplayer[] = "closeclaimplayer";
inline constexpr char transferplayerFREE[] = "transferplayerFREE";
inline constexpr char transferplayer204[] = "transferplayer204";
inline constexpr char transferplayer205[] = "transferplayer205";
inline constexpr char transferplayer206[] = "transferplayer206";
inline constexpr char closeplayerbuyFREE[] = "closeplayerbuyFREE";
inline constexpr char buyplayerFREE[] = "buyplayerFREE";

}  // namespace tovik::kind
