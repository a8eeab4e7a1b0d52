/*
 * Looks up a division's threshold, texts and strength and works out where a season leads; each
 * function first holds the number to 1..5, so no argument can index outside the table.
 */
#include "competitions/elite/elite_division.h"

#include <algorithm>
#include <array>

#include "competitions/elite/elite_file.h"
#include "platform/numbers.h"

namespace tovik {

namespace {

constexpr char kPromotion[] = "PROMOTION BABY!";
constexpr char kRelegated[] = "OUCH... RELEGATED!";

// The table's spans point into these arrays without copying them, so they must live as long as the
// table does.
constexpr std::array kPlusLow = {0, 1, 2, 4, -1, -2, -4};
constexpr std::array kPlusMid = {2, 4, -2, -4, -7, 7, -14, 10};
constexpr std::array kPlusTop = {0, 4, 7, 12, -9, -17};

// Division 1 first.
const std::array<EliteDivision, 5> kDivisions = {{
    {20, "ELITE CHAMPION!", kRelegated, kPlusTop, "'MAXIMAL CREAMY ELITE CREME'"},
    {17, kPromotion, kRelegated, kPlusMid, "'LA CREME ... EVEN CREAMIER'"},
    {16, kPromotion, kRelegated, kPlusMid, "'LA ... CREME DE LA... MAX'"},
    {15, kPromotion, kRelegated, kPlusLow, "'LA CREAMIEST CREME'"},
    {15, kPromotion, "TRY AGAIN!", kPlusLow, "'LA CREME DE LA CREME'"},
}};

int held(int div) { return std::clamp(div, kTopDivision, kEntryDivision); }

}  // namespace

const EliteDivision& eliteDivision(int div) { return kDivisions[static_cast<std::size_t>(held(div) - 1)]; }

double divisionStrength(int div, double playeraverage) {
  switch (held(div)) {
    // A squad average of 110 gives 128.7, rounded to 129, here and 121 in division 2. Up to an
    // average of 100 the minimums 117 and 110 apply.
    case 1: return std::max(117.0, roundEven(playeraverage * 1.17));
    case 2: return std::max(110.0, roundEven(playeraverage * 1.1));
    case 3: return 106;
    case 4: return 101;
    default: return 95;
  }
}

// A smaller number is a higher division: from 3, success leads to 2 and failure to 4. The outer
// held() keeps 1 and 5 from stepping out of range.
int nextDivision(int div, bool reached) { return held(reached ? held(div) - 1 : held(div) + 1); }

}  // namespace tovik
