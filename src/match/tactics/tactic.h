#pragma once
// The club's five tactics, as the profile keeps them in `tactic` (saved as "tactic"). The slider
// sets the first three; the two toggles turn its outer positions into the extreme ones.
namespace tovik::tactic {

inline constexpr int defensive = 1, balanced = 2, attacking = 3, parkTheBus = 4, kamikaze = 5;

// A stored tactic outside 1..5 counts as the new game's, for every reader.
constexpr int valid(int stored) { return stored >= defensive && stored <= kamikaze ? stored : balanced; }

// The tactic's name, as the slider writes it under its track.
constexpr const char* name(int t) {
  switch (valid(t)) {
    case defensive: return "DEFENSIVE";
    case attacking: return "ATTACKING";
    case parkTheBus: return "PARK THE BUS";
    case kamikaze: return "KAMIKAZE";
    default: return "BALANCED";
  }
}

}  // namespace tovik::tactic
