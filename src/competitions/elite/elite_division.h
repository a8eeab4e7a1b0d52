#pragma once
// The five divisions of the elite leagues: what a season must reach, what the manager is told,
// how strong the opponents are and where the club goes next.
#include <span>

namespace tovik {

struct EliteDivision {
  int promo;                  // the points threshold of a season
  const char* reached;        // the verdict when the threshold is reached
  const char* missed;         // ... and when it is missed
  std::span<const int> plus;  // the random amounts an opponent's strength may vary by
  const char* slogan;
};

// Division 1 (top) to 5 (entry); a number outside is held to the nearer end.
const EliteDivision& eliteDivision(int div);

// The base strength of a division's opponents. Divisions 5 to 3 are fixed; the two top ones grow
// with the squad: its average times 1.1 (division 2) or 1.17 (division 1), rounded to a whole
// number, and at least 110 or 117.
double divisionStrength(int div, double playeraverage);

// The division of the next season: one up when the threshold was reached, one down when not,
// within 1..5 (the top division keeps its champion, the entry division its club).
int nextDivision(int div, bool reached);

}  // namespace tovik
