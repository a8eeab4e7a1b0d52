#pragma once
// What the live match shows besides the board and the commentary: the event card `playerface`,
// the live marker `livesim` and the three figures that cross the pitch. All of them read the board
// of the half being played back and go as soon as its playback has ended.
namespace tovik {

class Scoreboard;
class World;

// The board whose playback runs, or null when there is none or its playback has ended.
Scoreboard* runningScoreboard(World& w);

// Their depths: in front of the live view the board draws (-1002); the figures and the marker
// behind the commentary box (-1010), the event card in front of it.
namespace live_depth {
inline constexpr int figures = -1004;
inline constexpr int burst = -1006;  // a tapped figure's burst, over the figures
inline constexpr int card = -1012;
}  // namespace live_depth

}  // namespace tovik
