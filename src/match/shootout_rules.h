#pragma once
// When the penalty shoot-out is over: the early-stop rules tested after each of the first nine
// kicks, and the end check after the tenth kick and after every further pair.
//
// Kicks are counted for both sides together from 1: the club takes the odd ones, the opponent the
// even ones. The early-stop rules are tested in their order and the first that holds decides; a
// state no rule names goes on, even where its result can no longer change (a later rule or the
// end check then decides it). The end check runs whenever the end-check counter `total` stands at
// 10: a level score sends the shoot-out into another pair (the counter goes back to 8), otherwise
// the side ahead wins.
#include <array>

namespace tovik {

enum class ShootoutResult { Open, Win, Loss };

// An early-stop rule: after a kick in [firstKick, lastKick], with the club's score in [clubMin,
// clubMax] and the opponent's in [oppMin, oppMax] (or, for clubBehind, with the club behind),
// the shoot-out ends with `result`.
struct EarlyStopRule {
  int firstKick, lastKick;
  int clubMin, clubMax;
  int oppMin, oppMax;
  bool clubBehind;
  ShootoutResult result;

  bool holds(int kick, int club, int opp) const;
};

inline constexpr int kEarlyStopLastKick = 9;  // the rules are tested only while fewer than 10 kicks are taken
inline constexpr int kEndCheckTotal = 10;     // `total` at which the end check runs
inline constexpr int kEndCheckRule = 16;      // ShootoutCheck::rule of a result found by the end check

inline constexpr std::array<EarlyStopRule, 15> kEarlyStopRules = {{
    {1, 9, 5, 5, 0, 3, false, ShootoutResult::Win},   // 1
    {1, 9, 4, 4, 0, 1, false, ShootoutResult::Win},   // 2
    {6, 6, 3, 3, 0, 0, false, ShootoutResult::Win},   // 3
    {1, 9, 0, 2, 4, 4, false, ShootoutResult::Loss},  // 4
    {6, 6, 0, 0, 3, 3, false, ShootoutResult::Loss},  // 5
    {7, 7, 1, 1, 3, 3, false, ShootoutResult::Loss},  // 6
    {8, 8, 4, 4, 2, 2, false, ShootoutResult::Win},   // 7
    {8, 8, 1, 1, 3, 3, false, ShootoutResult::Loss},  // 8
    {8, 8, 3, 3, 1, 1, false, ShootoutResult::Win},   // 9
    {8, 8, 0, 0, 2, 2, false, ShootoutResult::Loss},  // 10
    {8, 8, 2, 2, 4, 4, false, ShootoutResult::Loss},  // 11
    {9, 9, 0, 0, 0, 0, true, ShootoutResult::Loss},   // 12: the club behind after its fifth kick
    {9, 9, 4, 4, 2, 2, false, ShootoutResult::Win},   // 13
    {9, 9, 2, 2, 0, 0, false, ShootoutResult::Win},   // 14
    {9, 9, 3, 3, 1, 1, false, ShootoutResult::Win},   // 15
}};

struct ShootoutCheck {
  ShootoutResult result = ShootoutResult::Open;
  bool anotherPair = false;  // level at the end check: `total` goes back to 8
  int rule = 0;              // the deciding rule (1 to 15), kEndCheckRule, or 0 while open

  bool decided() const { return result != ShootoutResult::Open; }
};

// The check after a kick: `totaldraw` kicks taken, the end-check counter `total`, the club's
// score score1 and the opponent's score2.
ShootoutCheck decideShootout(int totaldraw, int total, int score1, int score2);

}  // namespace tovik
