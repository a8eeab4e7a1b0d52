#include "match/result_booking.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "competitions/elite/elite_file.h"
#include "competitions/tourney_file.h"
#include "game/global_keys.h"
#include "market/claim_queue.h"
#include "match/match_sim.h"
#include "match/scoreboard.h"
#include "platform/analytics.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"
#include "shell/effects/toast.h"
#include "shell/stadium/stadium.h"

namespace tovik {

namespace {

namespace key = profile_key;

// The match types of the global `friendly`.
constexpr int kCupMatch = 0;
constexpr int kFriendly = 1;
constexpr int kSeasonMatch = 2;

// The settings keys the booking counts in, besides the profile's own.
constexpr char kUpkeep[] = "upkeep";
constexpr char kCupTask[] = "tutorial5";  // the checklist's "play a cup match"

constexpr char kBoardHappy[] = "You made the board happy!";

// What one booking changes in the files, gathered while the fields are set in memory and written
// at the end by writeBooking.
struct Booking {
  std::int64_t stage = 1;                 // the cup stage just played
  std::optional<std::string> stageResult;
  bool knockedOut = false;                // tourney.dat starts afresh
  int rewardPlayer = 0;                   // queued for the claim screen
  ValueMap club;                          // keys of baseplayers.dat
  std::optional<SeasonResult> seasonCount;  // the count of es.dat raised
  std::vector<std::pair<std::string, double>> counters;  // keys of the settings
  bool matchOver = true;                  // the running-match mark goes back to 1
};

// A counter of the settings file as it stands there now; a damaged negative count starts from 0.
std::int64_t storedCount(const Storage& st, const char* k) {
  return std::max<std::int64_t>(roundToInt(st.readNumber(PlayerData::kSection, k, 0)), 0);
}

void count(Booking& b, const char* k, std::int64_t value) { b.counters.emplace_back(k, static_cast<double>(value)); }

void event(World& w, const std::string& id) {
  if (Analytics* a = w.svc().analytics) a->event(id);
}

// The reward player a won final brings at the career level it reaches (none at other levels).
int rewardPlayerAt(std::int64_t level) {
  switch (level) {
    case 4: return 204;
    case 8: return 205;
    case 11: return 206;
    default: return 0;
  }
}

// The first win of a career makes the board happy and raises the career level to 1.
void firstWin(World& w, PlayerData& pd, Booking& b, const char* message) {
  if (pd.managerlevel != 0) return;
  raiseToast(w, message, kBoardHappy);
  pd.managerlevel = 1;
  b.club[key::managerlevel] = Value(pd.managerlevel);
}

void wonFinal(World& w, PlayerData& pd, Booking& b) {
  Globals& gl = w.globals();
  raiseToast(w, "Congrats on winning the tournament!", "The board is overjoyed!");
  pd.managerlevel += 1;
  if (int reward = rewardPlayerAt(pd.managerlevel)) {
    gl.set(global::playerreward, reward);
    b.rewardPlayer = reward;
  }
  w.log().line("playerreward: " + gl.text(global::playerreward));
  b.club[key::managerlevel] = Value(pd.managerlevel);
  gl.set(global::final, 0);
}

// A win pays the stage's or match's bonus and, in a final, the cup's prize (0 elsewhere).
void winRecord(World& w, PlayerData& pd, Booking& b, bool countsWon) {
  Globals& gl = w.globals();
  gl.set(global::winner, true);
  pd.funds += gl.integer(global::bigprize) + gl.integer(global::matchreward);
  b.club[key::cupstage] = Value(pd.cupstage);
  b.club[key::morale] = Value(pd.morale);
  b.club[key::fitness] = Value(pd.fitness);
  b.club[key::funds] = Value(pd.funds);
  if (countsWon) b.club[key::won] = Value(pd.won);
}

// Beaten in a cup that knocks out: back to its first stage, every result gone.
void knockOut(World& w, PlayerData& pd, Booking& b, const char* message, const char* message2) {
  pd.cupstage = 1;
  b.club[key::cupstage] = Value(pd.cupstage);
  b.knockedOut = true;
  raiseToast(w, message, message2, "lost");
}

// The stadium's boost for the next match, from the stadium level and the matches since its last
// upkeep: the stadium card's figure, except that where the card floors an upkeep of exactly 0 at a
// boost of 1, a match booked there leaves none.
double bookedStadiumBoost(int stadiumLevel, std::int64_t upkeepCount) {
  const Stadium::Figures f = Stadium::figures(std::clamp(stadiumLevel, 0, 3), upkeepCount);
  return f.u <= 0 ? 0 : f.boost;
}

// The writes, each file once. The running-match mark goes last: until it is 1 the next start books
// the match as forfeited, so a run killed between two writes never loses what the match brought;
// at worst the forfeit is booked on top of a result already saved. Before the mark:
//  1. tourney.dat: the stage result (or the knock-out's fresh file) is what a forfeit of the same
//     stage overwrites, so a run killed right after it books as a plain forfeit;
//  2. the claim queue before the club: a run killed between the two keeps the reward player won
//     with the final (one more than the career shows, never one less);
//  3. baseplayers.dat, one write: funds, career counts, stage and level together or not at all;
//  4. es.dat after the club: a forfeit booked over a killed run then counts the match in the
//     season once;
//  5. the settings counters with the mark, one write.
void writeBooking(World& w, PlayerData& pd, Booking& b) {
  Storage& st = *w.svc().storage;
  if (b.knockedOut)
    resetStageResults(w);
  else if (b.stageResult)
    recordStageResult(st, b.stage, *b.stageResult);
  if (b.rewardPlayer != 0) queueRewardPlayer(w, b.rewardPlayer);
  if (!b.club.empty()) pd.saveKeys(b.club);
  if (b.seasonCount) addSeasonResult(st, *b.seasonCount);
  if (b.matchOver) count(b, key::playing, key::mark::none);
  if (!b.counters.empty()) st.writeNumbers(PlayerData::kSection, b.counters);
}

}  // namespace

void bookMatchResult(World& world, const MatchSim& sim) {
  PlayerData* pd = profile(world);
  Storage* st = world.svc().storage;
  if (!pd || !st) return;
  Globals& gl = world.globals();
  const std::int64_t own = sim.team1goals, theirs = sim.team2goals;
  const std::int64_t matchType = gl.integer(global::friendly);
  const bool cup = matchType == kCupMatch;
  const bool level = own == theirs, won = own > theirs;
  Booking b;
  b.stage = pd->cupstage;

  if (level) {
    pd->draws = storedCount(*st, key::draws) + 1;
    count(b, key::draws, pd->draws);
  }
  if (matchType == kSeasonMatch) b.seasonCount = won ? SeasonResult::won : level ? SeasonResult::draw : SeasonResult::lost;

  const std::int64_t upkeep = storedCount(*st, kUpkeep) + 1;
  pd->gf = storedCount(*st, key::gf) + own;
  pd->ga = storedCount(*st, key::ga) + theirs;
  count(b, kUpkeep, upkeep);
  count(b, key::gf, pd->gf);
  count(b, key::ga, pd->ga);
  world.log().line("GF and GA " + std::to_string(pd->gf) + " " + std::to_string(pd->ga));

  const auto stadiumLevel = static_cast<int>(roundToInt(st->readNumber(PlayerData::kSection, key::degrond, 0)));
  gl.set(global::stadiumboost, bookedStadiumBoost(stadiumLevel, upkeep));
  gl.set(global::redcard1, 0);
  gl.set(global::redcard2, 0);

  if (cup) b.stageResult = gl.text(global::score);

  if (won) {
    firstWin(world, *pd, b, "Congrats on the 1st W!");
    pd->won += 1;
    if (cup) {
      pd->cupstage += 1;
      world.log().line("friendly is 0");
      count(b, kCupTask, 1);
    } else {
      world.log().line("friendly is 1 or 2");
    }
    if (gl.integer(global::final) == 1) wonFinal(world, *pd, b);
    winRecord(world, *pd, b, true);
  } else {
    if (!level) {
      pd->lost += 1;
      b.club[key::lost] = Value(pd->lost);
    }
    // A level cup final keeps its final for the shoot-out through the board's own copy.
    gl.set(global::final, 0);
    if (cup) {
      count(b, kCupTask, 1);
      if (!level && pd->managerlevel >= kKnockOutLevel)
        knockOut(world, *pd, b, "Ayyy. Kicked out of the tournament!", "Dust off... try again!");
    }
  }

  if (matchType == kFriendly) event(world, "Played:Match:friendly");
  if (matchType == kSeasonMatch) event(world, "Played:Match:seasons");
  if (cup) event(world, "Played:Match:tournament");
  // A level cup match stays under way until its shoot-out is booked.
  b.matchOver = !(cup && level);
  gl.set(global::final, 0);
  writeBooking(world, *pd, b);
}

void bookShootoutResult(World& world, int score1, int score2) {
  const bool won = score1 > score2;
  if (auto* board = world.first<Scoreboard>()) board->line = won ? "YOU WON ON PENALTIES!" : "YOU LOST ON PENALTIES!";
  PlayerData* pd = profile(world);
  Storage* st = world.svc().storage;
  if (!pd || !st) return;
  Globals& gl = world.globals();
  Booking b;
  b.stage = pd->cupstage;

  if (won) {
    b.stageResult = "won on penalties";
    pd->wnp = storedCount(*st, key::wnp) + 1;
    count(b, key::wnp, pd->wnp);
    event(world, "Match:penaltys:won");
    firstWin(world, *pd, b, "Congrats on going through!");
    // Only a cup match reaches a shoot-out; the shoot-out decides a match counted as a draw.
    pd->cupstage += 1;
    world.log().line("hierna komt finale check");
    if (gl.integer(global::final) == 1) {
      world.log().line("herkend als finale");
      wonFinal(world, *pd, b);
    }
    winRecord(world, *pd, b, false);
  } else {
    b.stageResult = "lost on penalties";
    pd->lnp = storedCount(*st, key::lnp) + 1;
    count(b, key::lnp, pd->lnp);
    event(world, "Match:penaltys:lost");
    if (pd->managerlevel >= kKnockOutLevel)
      knockOut(world, *pd, b, "Eliminated on pens... Thats rough!", "But .... Try again!");
  }

  gl.set(global::final, 0);
  writeBooking(world, *pd, b);
}

}  // namespace tovik
