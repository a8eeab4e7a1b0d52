/*
 * Builds the texts of a match event by joining its kind, name and number.
 */
#include "match/event_entry.h"

namespace tovik {

const char* eventSuffix(int kind) {
  switch (kind) {
    case event_kind::yellowCard: return " YELLOW CARD";
    case event_kind::redCard: return " RED CARD";
    case event_kind::penaltyGoal: return " PENALTY";
    case event_kind::penaltyMiss: return " PENALTY MISS";
    case event_kind::secondYellow: return " RED CARD 2x yellow";
    // Empty minutes and the commentary-only kinds land here too; the empty string, never null,
    // lets callers append the result unchecked.
    default: return "";
  }
}

std::string eventText(const EventEntry& e) { return e.name + eventSuffix(e.kind); }

std::string entryText(const EventEntry& e) {
  return std::to_string(e.kind) + eventText(e) + std::to_string(e.number);
}

}  // namespace tovik
