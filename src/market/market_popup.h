#pragma once
// What the market's card popups share: a card opened into its popup stands at the popup's place
// nearer than everything, with every other component suspended but the market's controller and
// the sound control; the club's funds and squad room are read as they are now.
#include <cstdint>

#include "platform/component.h"

namespace tovik {

class World;

// Opens a card into its popup at `at` (its own place kept in `home`) and makes the popup's close
// button. True when the club has room and funds, so that a buy button should follow.
bool openCardPopup(Component& card, Point& home, Point at, const char* closeKind, Point closeAt);
// Puts the card back at its place.
void closeCardPopup(Component& card, const Point& home);

// The club's funds now, and whether its squad has an empty slot now.
std::int64_t fundsNow(World& w);
bool roomInSquad(World& w);

}  // namespace tovik
