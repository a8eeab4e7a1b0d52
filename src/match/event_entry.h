#pragma once
// The events of a match and one entry of a half's timeline.
//
// An entry keeps its kind, the player's name and his player number apart; its text, the form the
// commentary, the event cards and the live score read, is the kind digit, the display text (the
// name and the kind's suffix) and the number's digits, with no separators.
#include <string>

namespace tovik {

namespace event_kind {
inline constexpr int none = 0;  // an empty minute of a timeline
inline constexpr int openPlayGoal = 1;
inline constexpr int yellowCard = 2;
inline constexpr int redCard = 3;
inline constexpr int missedChance = 4;
inline constexpr int penaltyGoal = 5;
inline constexpr int penaltyMiss = 6;
inline constexpr int secondYellow = 7;  // a second yellow card: sent off
// Commentary only, never held in a timeline.
inline constexpr int kickOffLine = 8;
inline constexpr int fillerLine = 9;
}  // namespace event_kind

// What a line-up slot holding no player is called in the events; his number is 0.
inline constexpr const char* kAcademyPlayer = "Academy Player";

struct EventEntry {
  int kind = event_kind::none;
  std::string name;
  int number = 0;

  bool empty() const { return kind == event_kind::none; }
  bool operator==(const EventEntry&) const = default;
};

// What follows the name in the display text of an event of this kind ("" for goals and chances).
const char* eventSuffix(int kind);
// The display text: the name and the kind's suffix ("Vik Brand RED CARD").
std::string eventText(const EventEntry& e);
// The entry text: kind digit, display text, number digits ("3Vik Brand RED CARD9").
std::string entryText(const EventEntry& e);

}  // namespace tovik
