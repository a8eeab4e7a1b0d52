#pragma once
// Where the claim screen's pieces stand, in play-area units. The menu column keeps the left edge
// (x < 360), the header the top (y < 230), the back button the bottom right (x > 1390).
namespace tovik::claimlayout {

// The claim cards in queue-slot order, in columns of five: each next card 130 lower, a new column
// 570 to the right of the last.
constexpr double kFirstX = 600, kFirstY = 296;
constexpr double kRowStep = 130, kColumnStep = 570;
constexpr int kPerColumn = 5;
constexpr double kCardW = 440, kCardH = 124;  // the card's picture: its body 116 high, its shadow below
constexpr double kCardHalfW = 216, kCardTop = -58, kCardBottom = 58;

// The marker in the second column's place, until a card stands there.
constexpr double kPointX = kFirstX + kColumnStep, kPointY = 470, kPointW = 440, kPointH = 480;
constexpr double kPointEmptyX = 900;  // with no card, in the middle of the free space

// The claim popup: its panel, title, the card drawn at 0.9 of its size, the no-room line and the
// two buttons under the card.
constexpr double kPopupX = 875, kPopupY = 500, kPopupW = 640, kPopupH = 480;
constexpr double kPopupTitleY = 330, kPopupCardY = 458, kPopupScale = 0.9, kNoRoomY = 560;
constexpr double kClaimX = 745, kCloseX = 1005, kPopupButtonY = 642;
constexpr double kClaimW = 250, kClaimH = 84;

}  // namespace tovik::claimlayout
