#pragma once
// What the navigation, the header and the stadium share: the modal flag, the screen-change
// effect and where the screen furniture stands.
#include "platform/world.h"

namespace tovik {

// True while a modal popup is open.
bool popupOpen(World& w);

// A screen that starts with `popup` still set by a popup that did not survive the change would
// leave the menu hidden for good; only the post-win rewards popup lives across a change.
void clearStalePopup(World& w);

// Creates the screen-change effect, if the game has one.
void createTransition(World& w);

// Where things stand, in play-area units (the always-visible centre is 208..1542 x 125..875).
namespace navlayout {
constexpr double kMenuX = 290;           // the menu column, at the left edge
constexpr double kMenuTop = 305;         // centre of the first (cups) button
constexpr double kMenuStep = 150;        // between the column's buttons
constexpr double kButtonSize = 140;      // a menu button's picture and tap area
constexpr double kBackX = 1460;          // the back button, bottom right
constexpr double kBackY = 795;
constexpr double kHeaderX = 875;         // the header bar's centre
constexpr double kHeaderY = 170;
constexpr double kHeaderW = 1334;
constexpr double kHeaderH = 90;
constexpr double kHomeX = 1490;          // the home button at the header's right end
constexpr double kHomeSize = 96;
constexpr double kTitleY = 255;          // a screen's title
}  // namespace navlayout

}  // namespace tovik
