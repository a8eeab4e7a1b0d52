#pragma once
// The names of the bonus rewards' kinds. The rewards name a kind through these, never a bare
// text, so a misspelt kind fails to build.
namespace tovik::kind {

// The reward controller: long-lived from start-up; it hands each bonus to its button and watches
// the network connection.
inline constexpr char rewardcontroller[] = "rewardcontroller";
// The free-money button of the shop and the undo of the last cup defeat in the cup rooms.
inline constexpr char freemoney[] = "freemoney";
inline constexpr char retry[] = "retry";

}  // namespace tovik::kind
