#pragma once
// A half's timeline: who of which side scores, misses a chance or a penalty, is booked or sent
// off, and in which minute; with the half's statistics (shots, shots on target, possession) and
// the match statistics carried from the first half's board to the second's.
//
// Each side has one list of 126 places, the minutes 0 to 125; a place holds one entry or none.
// A minute past 125 counts as taken, so an entry pushed beyond the list finds no place and is
// dropped like one whose tried minutes are all taken.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "match/event_entry.h"

namespace tovik {

class Random;
struct MatchSim;

inline constexpr int kTimelineMinutes = 126;

struct TimedEntry {
  int minute = 0;
  EventEntry entry;
  bool operator==(const TimedEntry&) const = default;
};

// One side's list of a half: at most one entry a minute. Only the taken minutes hold an entry,
// so a list costs what it holds, not its 126 places.
class TimelineList {
 public:
  TimelineList() { at_.fill(kFree); }
  // A minute outside 0..125 counts as taken: nothing can be placed there.
  bool taken(int minute) const {
    return minute < 0 || minute >= kTimelineMinutes || at_[index(minute)] != kFree;
  }
  // The entry of a minute; an empty entry for a free one (or one outside the list).
  const EventEntry& operator[](int minute) const;
  // Moves an entry into a free minute of the list; false when it is taken (the entry stays).
  bool place(int minute, EventEntry&& e);
  // The entries in the order they were placed (walk the minutes for the order of play).
  const std::vector<TimedEntry>& entries() const { return entries_; }
  // The latest taken minute, or -1 for an empty list.
  int lastMinute() const { return last_; }
  void reserve(std::size_t n) { entries_.reserve(n); }
  // The same entries at the same minutes.
  bool operator==(const TimelineList& o) const;

 private:
  static constexpr std::uint8_t kFree = 0xFF;
  static std::size_t index(int minute) { return static_cast<std::size_t>(minute); }
  std::array<std::uint8_t, kTimelineMinutes> at_{};  // where each minute's entry stands in entries_
  std::vector<TimedEntry> entries_;
  int last_ = -1;
};

// One side's line-up slots 1..11: names ("empty" for a free slot) and player numbers.
struct SideLineup {
  std::array<std::string_view, 11> names{};
  std::array<int, 11> numbers{};
};

// The cards a side's choices of player compare with; "" is no card (the global holds 0).
// For side 2 they are redcardname2, redcardname22nd, yellowcarda, yellowcardb, yellowcardc.
struct SideBookings {
  std::string redFirst;          // redcardname1: sent off in the first half
  std::string redSecond;         // redcardname12nd: sent off in the second half
  std::string yellow1, yellow2;  // booked in the first half
  std::string yellow3;           // first booking of the second half
};

// The match statistics the boards keep in globals.
struct MatchStats {
  int shots1 = 0, shots2 = 0, ontarget1 = 0, ontarget2 = 0;
  int possesion1 = 0, possesion2 = 0;     // possesion2 is set on the second half's board only
  std::int64_t megoal1 = 0, megoal2 = 0;  // the live score's start: 0 - 0, then the half-time score
};

// The half report as the board reads it.
struct TimelineInputs {
  bool secondHalf = false;
  std::int64_t goals1 = 0, goals2 = 0;        // the match so far, penalties included
  std::int64_t halftime1 = 0, halftime2 = 0;  // the score at half time (second half)
  int penaltyGoals1 = 0, penaltyGoals2 = 0, penaltyMisses1 = 0, penaltyMisses2 = 0;
  int chances1 = 0, chances2 = 0;  // this half's chances, penalties not included
  double difference = 0;           // this half's strength difference
  bool redcard1 = false, redcard2 = false;
  SideLineup side1, side2;
  SideBookings book1, book2;
  MatchStats before;  // the first half's board's statistics (read on the second half's)
};

struct HalfTimeline {
  TimelineList team1, team2;
  std::int64_t halfgoals1 = 0, halfgoals2 = 0;  // goals of this half
  int ontarget1 = 0, ontarget2 = 0;
  // This half's possession in percent as computed, pos2 = 100 - pos1. A difference above about 47
  // takes pos1 past 100; what is shown is clamped to 0..100, what is kept is not.
  int pos1 = 50, pos2 = 50;
  int chances1 = 0,
      chances2 = 0;  // this half's chances, raised by 1 for each of its penalties (even one dropped)
  int lastminute = 45;
  SideBookings book1, book2;       // after this half's cards
  int yellows1 = 0, yellows2 = 0;  // this half's yellow cards per side (0, 1 or 2)
  MatchStats match;                // the match statistics after this half
  int dropped = 0;                 // entries that found no free minute
};

// Takes the controller's part of the half report: the goals, the half-time score and this half's
// penalty counts; `secondHalf` when the controller has no half left to simulate.
void takeHalfReport(TimelineInputs& in, const MatchSim& sim, bool secondHalf);

// The board's creation: statistics first, then the entries in the game's order of placement,
// then the last minute of the playback.
HalfTimeline buildTimeline(const TimelineInputs& in, Random& rnd);

// What a line-up slot's name shows: "Academy Player" for a free slot.
std::string_view shownName(std::string_view slotName);
// The player number of the first slot whose name shows as `name`; 0 for "Academy Player" or none.
int playerNumber(const SideLineup& side, std::string_view name);

// A timeline list kept in a global text (the first half's lists for the second half's board and
// later readers): a JSON array of [minute, kind, name, number] for every taken minute, in order.
std::string timelineListText(const TimelineList& list);
// Reads such a text back; anything unreadable gives the places it can read (none for a bad text).
TimelineList timelineListFromText(const std::string& text);

}  // namespace tovik
