/*
 * Judges the score from its arguments alone: the early-stop table is scanned first, and the end
 * check is reached when no rule has returned a result.
 */
#include "match/shootout_rules.h"

#include <cstddef>

namespace tovik {

bool EarlyStopRule::holds(int kick, int club, int opp) const {
  if (kick < firstKick || kick > lastKick) return false;
  // This form ignores the score ranges, so the zeros in its row mean nothing.
  if (clubBehind) return club < opp;
  return club >= clubMin && club <= clubMax && opp >= oppMin && opp <= oppMax;
}

ShootoutCheck decideShootout(int totaldraw, int total, int score1, int score2) {
  ShootoutCheck out;
  if (totaldraw <= kEarlyStopLastKick) {
    for (std::size_t i = 0; i < kEarlyStopRules.size(); ++i) {
      if (kEarlyStopRules[i].holds(totaldraw, score1, score2)) {
        out.result = kEarlyStopRules[i].result;
        // Rule numbers start at 1: 3-0 after kick 6 fails the first two rows, matches index 2 and
        // reports 3.
        out.rule = static_cast<int>(i) + 1;
        return out;
      }
    }
  }
  if (total == kEndCheckTotal) {
    if (score1 == score2) {
      out.anotherPair = true;
    } else {
      out.result = score1 > score2 ? ShootoutResult::Win : ShootoutResult::Loss;
      out.rule = kEndCheckRule;
    }
  }
  return out;
}

}  // namespace tovik
