/*
 * Turns event timelines and match figures into plain rows of text. boardLists picks one of three
 * layouts and fills both columns through listedEvents, so the same filter holds in each. Nothing
 * is kept between calls, and the results are returned by value.
 */
#include "match/board_view.h"

#include <algorithm>
#include <tuple>

namespace tovik {

std::vector<BoardRow> listedEvents(const TimelineList& list) {
  std::vector<BoardRow> rows;
  for (int m = 1; m < kTimelineMinutes; ++m) {
    const EventEntry& e = list[m];
    // The index is the minute, so the rows need no sorting, and skipped minutes leave no gap.
    if (e.empty() || e.kind == event_kind::missedChance) continue;
    rows.push_back(BoardRow{false, m, eventText(e)});
  }
  return rows;
}

namespace {

BoardRow heading(const char* text) { return BoardRow{true, 0, text}; }

void append(std::vector<BoardRow>& to, const std::vector<BoardRow>& rows) { to.insert(to.end(), rows.begin(), rows.end()); }

}  // namespace

BoardLists boardLists(bool secondHalfBoard, bool fullMatch, const TimelineList& half1, const TimelineList& half2,
                      const TimelineList& first1, const TimelineList& first2) {
  BoardLists out;
  if (!secondHalfBoard) {
    out.left = listedEvents(half1);
    out.right = listedEvents(half2);
    return out;
  }
  if (fullMatch) {
    // The tuples hold pointers, so the loop fills the columns of out and not copies.
    for (auto [column, first, second] : {std::tuple{&out.left, &first1, &half1}, std::tuple{&out.right, &first2, &half2}}) {
      column->push_back(heading(kHeadingFullMatch));
      append(*column, listedEvents(*first));
      append(*column, listedEvents(*second));
    }
    return out;
  }
  const std::vector<BoardRow> now1 = listedEvents(half1), now2 = listedEvents(half2);
  // With 2 and 6 events room is 6, so both first-half headings land at index 7. As room is never
  // below either list's size, the resize cuts off no event.
  const std::size_t room = std::max<std::size_t>({now1.size(), now2.size(), 4});
  for (auto [column, now, first] : {std::tuple{&out.left, &now1, &first1}, std::tuple{&out.right, &now2, &first2}}) {
    column->push_back(heading(kHeading2ndHalf));
    append(*column, *now);
    column->resize(1 + room);  // blank rows keep both first-half headings on one line
    column->push_back(heading(kHeading1stHalf));
    append(*column, listedEvents(*first));
  }
  return out;
}

std::array<StatRow, 3> statRows(const BoardStats& s) {
  // Each side is clamped on its own, so 130 and 40 show as 100% and 40%.
  const int p1 = std::clamp(s.possession1, 0, 100), p2 = std::clamp(s.possession2, 0, 100);
  return {StatRow{"Shots", std::to_string(s.shots1), std::to_string(s.shots2)},
          StatRow{"On target", std::to_string(s.ontarget1), std::to_string(s.ontarget2)},
          StatRow{"Possession", std::to_string(p1) + "%", std::to_string(p2) + "%"}};
}

}  // namespace tovik
