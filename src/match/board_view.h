#pragma once
// What a half's board shows once its playback is over: the event lists of both sides, the three
// statistics rows and the prompt on its button. Worked out apart from the drawing, so that what a
// board lists can be checked without a screen.
#include <array>
#include <string>
#include <vector>

#include "match/half_timeline.h"

namespace tovik {

// The board's place on the match-preparation screen (the controller's plate keeps the top right
// corner free) and the parts of its frame picture the game writes on, in play-area units.
namespace boardlayout {
inline constexpr double kX = 875, kY = 557.5, kW = 1320, kH = 625;
inline constexpr double kLeft = kX - kW / 2, kTop = kY - kH / 2;
// Name plates of the header (centres), the title plate, the score window.
inline constexpr double kNameY = kTop + 63, kName1X = kLeft + 281, kName2X = kLeft + 1039, kNameW = 470,
                        kNameH = 50;
inline constexpr double kTitleY = kTop + 63;
inline constexpr double kScoreY = kTop + 160;
// The statistics rows: centres, and the value plates' centres.
inline constexpr double kRowY[] = {kTop + 246, kTop + 300, kTop + 354};
inline constexpr double kValue1X = kLeft + 430 + 10 + 52, kValue2X = kLeft + 430 + 460 - 10 - 52;
// The event list panels: left edges, top, width, height.
inline constexpr double kList1X = kLeft + 46, kList2X = kLeft + 910, kListY = kTop + 108, kListW = 364,
                        kListH = 470;
// The button plate the prompt stands on, which takes the board's taps, the shoot-out's result line
// under it, and the statistics toggle at the foot.
inline constexpr double kButtonX = kLeft + 660, kButtonY = kTop + 426, kButtonW = 310, kButtonH = 68;
inline constexpr double kLineY = kTop + 478;
inline constexpr double kToggleX = kX, kToggleY = kTop + 530, kToggleW = 250, kToggleH = 60;
}  // namespace boardlayout

inline constexpr char kHeading2ndHalf[] = "--------    2nd half    -------";
inline constexpr char kHeading1stHalf[] = "--------    1st half     -------";
inline constexpr char kHeadingFullMatch[] = "--------   full match  -------";

// One row of an event list: a heading, or an event's minute and display text.
struct BoardRow {
  bool heading = false;
  int minute = 0;
  std::string text;
  bool operator==(const BoardRow&) const = default;
};

struct BoardLists {
  std::vector<BoardRow> left, right;  // side 1's column, side 2's column
};

// The rows of one side's list: its entries of the minutes 1 to 125 in order, without missed
// chances.
std::vector<BoardRow> listedEvents(const TimelineList& list);

// The two columns of a board. The first half's board lists its half; the second half's board in
// the half view lists this half under its heading, then, below the longer column and at least four
// rows down, the first half under its own; in the full-match view each column runs on from the
// first half into the second under one heading.
BoardLists boardLists(bool secondHalfBoard, bool fullMatch, const TimelineList& half1, const TimelineList& half2,
                      const TimelineList& first1, const TimelineList& first2);

// One statistics row: side 1's value, the label, side 2's value.
struct StatRow {
  std::string label, value1, value2;
  bool operator==(const StatRow&) const = default;
};

// The values a board shows: this half's (the half view) or the whole match's.
struct BoardStats {
  int shots1 = 0, shots2 = 0, ontarget1 = 0, ontarget2 = 0, possession1 = 50, possession2 = 50;
};
// Possession is shown as a percentage held to 0..100.
std::array<StatRow, 3> statRows(const BoardStats& s);

}  // namespace tovik
