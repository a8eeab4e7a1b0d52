#pragma once
// Where the market screen's pieces stand, in play-area units. The menu column keeps the left edge
// (x < 360), the header the top (y < 215), the back button the bottom right.
#include "platform/component.h"

namespace tovik::marketlayout {

// The five offer cards side by side on the stall, and the stall behind them.
constexpr double kCardX[] = {478, 710, 942, 1174, 1406};
constexpr double kCardY = 468;
constexpr double kCardW = 220, kCardH = 310;  // the card's picture
constexpr double kCardHalfW = 104, kCardTop = -151, kCardBottom = 145;  // its body
constexpr double kStallX = 942, kStallY = 462, kStallW = 1180, kStallH = 380;

// The purchase popup: the card drawn larger at the popup's place, its title, the funds line and
// the two buttons under it.
constexpr double kPopupX = 875, kPopupY = 520;
constexpr double kPopupW = 820, kPopupH = 720;
constexpr double kPopupCardY = 452, kPopupScale = 1.2;
constexpr double kPopupTitleY = 222, kPopupFundsY = 698;
constexpr double kBuyX = 745, kCloseX = 1005, kPopupButtonY = 800;
constexpr double kBuyW = 250, kBuyH = 84, kCloseW = 230, kCloseH = 84;
// Drawn nearer than the header and the menu (-999, -1000), the buttons nearer still.
constexpr int kCardDepth = -10, kPopupDepth = -1100, kPopupButtonDepth = -1101;

// The refresh button (room for its countdown), the speed-up button under it with its label.
constexpr double kRefreshX = 640, kRefreshY = 700, kRefreshW = 500, kRefreshH = 110;
constexpr double kSpeedUpX = 640, kSpeedUpY = 826, kSpeedUpW = 250, kSpeedUpH = 74;
constexpr double kSpeedUpLabelY = 775;

// The two special-offer cards beside them, and their popup.
constexpr double kSpecialX[] = {1035, 1255};
constexpr double kSpecialY = 752, kSpecialW = 200, kSpecialH = 236;
constexpr double kSpecialPopupX = 875, kSpecialPopupY = 590;
constexpr double kSpecialPanelY = 360, kSpecialPanelW = 760, kSpecialPanelH = 190;
constexpr double kSpecialBuyX = 610, kSpecialCloseX = 1140;

// The developer buttons, right of the title.
constexpr double kFundMinX = 1250, kFundPlusX = 1440, kFundY = 258, kFundScale = 0.7;

// The "DONE DEAL" stamp over the next screen.
constexpr double kStampX = 875, kStampY = 520, kStampW = 560, kStampH = 250;

}  // namespace tovik::marketlayout
