#pragma once
// Where the home screen's own panels stand, in play-area units (the always-visible centre is
// 208..1542 x 125..875; the menu column is left of 360, the header bar above 222, the stadium card
// right of 1120, the card of the current competition at 675..1105 x 577..767 with PLAY under it).
namespace tovik::homelayout {

// The frame behind the middle column, holding the home panel, the notice panel and the card of
// the current competition together over the busy stands.
constexpr double kFrameX = 736, kFrameY = 552, kFrameW = 768, kFrameH = 650;

// The home panel across the top of the middle column.
constexpr double kPanelX = 738, kPanelY = 398, kPanelW = 740, kPanelH = 324;
constexpr double kHeadingY = 270;

// The checklist: five rows 35 apart, each line from the left edge of its text, the statuses lined
// up in a column of their own; the promise under them; the cash-in button at the right.
constexpr double kRowX = 640, kRowW = 500, kRowH = 31;
constexpr double kFirstRowY = 308, kRowStep = 35;
constexpr double kTickX = 410;
constexpr double kLineX = 432, kStatusX = 808;
constexpr double kBankY = 494;
constexpr double kCashInX = 985, kCashInY = 492, kCashInW = 180, kCashInH = 80;
constexpr double kBurstAbove = 150;

// The statistics: the nine numbers in three rows at these columns, shifted so that the middle
// column lies on the panel's middle; each number's label 28 above it.
constexpr double kStatsShift = kPanelX - 650;
constexpr double kStatsRowY[] = {325, 402, 483};
constexpr double kStatLeftX = 448, kStatLeftInnerX = 597, kStatMiddleX = 650, kStatRightInnerX = 707,
                 kStatRightX = 855;
constexpr double kStatLabelAbove = 28;

// The notice panel at the lower left, beside the card of the current competition.
constexpr double kNoticeX = 516, kNoticeY = 720, kNoticeW = 296, kNoticeH = 292;

}  // namespace tovik::homelayout
