#pragma once
// The whole game with a saved club, taken straight into a cup room.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "competitions/boardbonus.h"
#include "competitions/match1.h"
#include "competitions/tournamentmanager.h"
#include "competitions/tourney1.h"
#include "competitions/tourney_file.h"
#include "profile/player_data.h"
#include "shell/nav_fixture.h"

namespace tovik::test {

// A club at a career level, entered in a competition (0: none) at a stage.
inline TestWorldOptions cupWorld(int managerlevel = 0, int cuplevel = 0, int cupstage = 1) {
  return navWorld({{"managerlevel", managerlevel}, {"cuplevel", cuplevel}, {"cupstage", cupstage}});
}

inline Tourney1& holder(TestWorld& tw) { return *tw.first<Tourney1>(); }
inline TournamentManager* entry(TestWorld& tw) { return tw.first<TournamentManager>(); }
inline BoardBonus* board(TestWorld& tw) { return tw.first<BoardBonus>(); }

// The tile of stage n, or nullptr.
inline Match1* tile(TestWorld& tw, int n) {
  for (Match1* m : tw.world().all<Match1>())
    if (m->stage == n) return m;
  return nullptr;
}

// Taps the tile of stage n (its tap handler, as a finger on it would).
inline void tapTile(TestWorld& tw, int n) {
  Match1* m = tile(tw, n);
  ASSERT_NE(m, nullptr);
  const Point p = m->hitCentre();
  tw.tap(p.x, p.y);
}

// The stored stage results, "1".."10" in order; empty when the file cannot be read.
inline std::vector<std::string> storedResults(TestWorld& tw) {
  std::vector<std::string> out;
  std::optional<ValueMap> m = tw.storage().loadMap(kTourneyFile);
  if (!m) return out;
  for (int n = 1; n <= 10; ++n) out.push_back((*m)[std::to_string(n)].text());
  return out;
}

// Enters the room's competition by a tap on the entry button and lets the room start again.
inline void enterHere(TestWorld& tw) {
  ASSERT_TRUE(tw.tapOn("tournamentmanager"));
  tw.run(2);  // the restart 1 frame after the tap, then the new room's first frame
}

}  // namespace tovik::test
