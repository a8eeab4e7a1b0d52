#pragma once
// Where the squad stands: the rows of the pitch, the formations' spots, the bench, the formation
// buttons and the card popup, and the rules that follow from a card's row (the position penalty
// and the market value). Shared by the squad screen and the match-preparation screen.
#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/component.h"

namespace tovik::squadlayout {

// Rows: fixed heights of the play area. The attack row stands a little closer to midfield than
// the others' even steps, so its cards come out whole below the header bar, which hangs down to 235.
constexpr double kKeeperY = 780;
constexpr double kDefenceY = 612;
constexpr double kMidfieldY = 446;
constexpr double kAttackY = 302;

// The formations' x places are the pitch's own; the whole pitch stands this far right of them so
// the menu column at the left edge covers no card.
constexpr double kPitchShiftX = 150;
constexpr double kKeeperX = 552 + kPitchShiftX;
// The pitch picture (1750 x 1000, lying on its side, its field 1100 x 700 with the goal lines 325
// from its ends) at this scale, centred under the keeper, our goal line at this height.
constexpr double kPitchScale = 0.8;
constexpr double kPitchGoalLineY = 860;
constexpr double kPitchPictureW = 1000, kPitchGoalLineInset = 325;

constexpr int kFormations = 4;
constexpr int kSlots = 16;
constexpr int kLineup = 11;  // slots 1..11; 12..16 the bench

// The label a formation's button shows (the 4-4-2 label has two blanks before the 2).
const char* formationLabel(int formation);
// The spot of a slot (2..11) in a formation (1..4); other slots keep their fixed places.
Point formationSpot(int formation, int slot);
// The spot of any slot in a formation: the keeper and the bench never move.
Point slotSpot(int formation, int slot);

// The bench places (slots 12..16) and the formation buttons (formations 1..4).
Point benchSpot(int slot);
Point formationButtonSpot(int formation);
constexpr double kFormationButtonW = 160, kFormationButtonH = 68;

// Where the screen's title goes on the squad screens: above the bench, clear of the pitch.
constexpr double kTitleX = 1230;

// Areas that decide what lies under a point: a place's marker, a card (0.7 of its 150 x 200 picture).
constexpr double kPlaceHalfW = 60, kPlaceHalfH = 70;
constexpr double kCardScale = 0.7;
constexpr double kCardHalfW = 150 * kCardScale / 2, kCardHalfH = 200 * kCardScale / 2;

// The name strip across the foot of a card, below the face (offsets from the card's centre; the
// strip is drawn at half its picture's size). The name is centred on the strip's body, which
// stands a unit above the picture's centre because of its shadow, and is narrowed to fit between
// the strip's rounded ends.
constexpr double kNameStripY = 34, kNameStripW = 104, kNameStripH = 26;
constexpr double kNameTextY = kNameStripY - 1;
constexpr double kNameTextW = kNameStripW - 14;

// The card popup.
constexpr double kPopupX = 870, kPopupY = 500;
constexpr double kSellX = 730, kCloseX = 1010, kPopupButtonY = 715;
constexpr double kPopupButtonW = 252, kPopupButtonH = 72;
// The open card draws the dimming and the panel nearer than anything else on the screen (the menu
// and the header stand at -1000 and -999), its buttons nearer still.
constexpr int kCardDepth = -900, kDraggedCardDepth = -1000;
constexpr int kPopupDepth = -1100, kPopupButtonDepth = -1101;

// The letter that belongs to the row at height y ("G", "D", "M", "A"), or "" off the rows.
std::string rowLetter(double y);

// The rating a player counts for: his own in his row or on the bench, 20 less in a line-up row
// that is not his (an empty slot's "E" is never out of position), 0 when sent off.
constexpr std::int64_t kOutOfPositionPenalty = 20;
bool outOfPosition(const std::string& letter, int slot, double y);
std::int64_t countedRating(std::int64_t rating, const std::string& letter, int slot, double y, bool sentOff);

// Market value in whole currency units: 0.7 of the basic value per rating point.
std::int64_t marketValue(std::int64_t rating, std::int64_t basicValue);
// The value in millions as the card writes it: "26.25 MILLION", "28 MILLION".
std::string valueText(std::int64_t value);

// The frame colour of a position letter.
Color positionColour(const std::string& letter);
// The frame of the letter's icon in spr_letter_icons (G, D, M, A); -1 for none.
int letterIconFrame(const std::string& letter);

}  // namespace tovik::squadlayout
