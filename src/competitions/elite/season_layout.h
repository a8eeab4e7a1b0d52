#pragma once
// Where the elite room's season panel and its popup stand, in play-area units. The panel takes the
// room's right half, where the other rooms list their stages; its lower right corner clears the
// back button, and its button straddles its bottom edge.
namespace tovik::seasonlayout {

constexpr double kPanelX = 1160, kPanelY = 520, kPanelW = 460, kPanelH = 560;
// Inside the panel, from its top (240) down: the division and Tovik, the slogan on its ribbon,
// the season's figures in their inset (496 to 682), the verdict and the button.
constexpr double kDivisionX = 1055, kDivisionWordY = 284, kDivisionNumberY = 374, kBadgeSize = 150;
constexpr double kTovikX = 1294, kTovikY = 338, kTovikW = 150, kTovikH = 200;
constexpr double kSloganY = 468;
constexpr double kSeasonY = 521;
constexpr double kBarX1 = 988, kBarX2 = 1332, kBarY1 = 546, kBarY2 = 574;
constexpr double kScoreY = 600;
constexpr double kPlayedY = 634;
constexpr double kRecordY = 663;
constexpr double kVerdictY = 716;
constexpr double kButtonX = 1160, kButtonY = 790, kButtonW = 300, kButtonH = 104;
// The season-end popup, over the middle of the view.
constexpr double kPopupX = 875, kPopupY = 545, kPopupW = 860, kPopupH = 620;

}  // namespace tovik::seasonlayout
