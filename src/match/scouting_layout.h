#pragma once
// Where the scouting report and its SCOUT button stand on the match-preparation screen.
namespace tovik::scoutlayout {

// The SCOUT button: in the right column under the four formation buttons (their last one stands
// at y 600, 68 high), clear of the bench.
constexpr double kButtonX = 1445, kButtonY = 705;
constexpr double kButtonW = 180, kButtonH = 72;
// The button greys for this many frames after a release over it.
constexpr int kTintFrames = 30;

// The report's panel, centred in the visible part of the play area, and its four lines (offsets
// from the panel's centre): the verdict in the band at the top, then the referee, pitch and weather
// strips, each with its caption above the value.
constexpr double kPanelX = 875, kPanelY = 500;
constexpr double kPanelW = 860, kPanelH = 600;
constexpr double kVerdictY = -196;
constexpr double kRowY[3] = {-66, 50, 166};
constexpr double kCaptionDy = -24, kValueDy = 16;
// The report lies over everything on the screen: the menu and header (-1000, -999) and a dragged
// card (-1000) included.
constexpr int kReportDepth = -1100;

}  // namespace tovik::scoutlayout
