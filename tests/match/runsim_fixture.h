#pragma once
// The match controller on the match-preparation screen, reached through the match setup, and the
// releases over its PLAY button.
#include <string>

#include "match/match_setup.h"
#include "match/runsim.h"
#include "platform/notifications.h"
#include "platform/random.h"
#include "squad/squad_fixture.h"
#include "support/test_world.h"

namespace tovik::test {

// Frames after the screen opens by which the controller and every card exist.
inline constexpr int kPrepSettled = 40;

inline void openMatch(TestWorld& tw, MatchSetup setup = {}) {
  tw.run(1);  // the opponent rolls its first name and kit colour
  if (setup.opponentStrength == 0) setup.opponentStrength = 7;
  fillMatchSetup(tw.world(), setup);
  tw.world().gotoScreen("Room4_team_matchprep");
  tw.run(kPrepSettled);
}

inline Runsim& controller(TestWorld& tw) { return *tw.first<Runsim>(); }

inline void releasePlay(TestWorld& tw) { ASSERT_TRUE(tw.tapOn("runsim")); }

inline const FileNotifications::Schedule& reminders(TestWorld& tw) {
  return dynamic_cast<FileNotifications&>(tw.host().notifications()).scheduled();
}

// Seeds the game's generator so that the next search lasts `frames` (90, 180, 360 or 540).
inline void nextSearchLasts(TestWorld& tw, int frames) {
  for (std::uint64_t s = 1;; ++s) {
    Random probe(s);
    if (probe.choose({90, 180, 360, 540}) == frames) {
      tw.world().svc().random->seed(s);
      return;
    }
  }
}

// From the first PLAY release (a 90-frame search) to the frame of the first kick-off.
inline void playToKickOff(TestWorld& tw) {
  nextSearchLasts(tw, 90);
  releasePlay(tw);
  tw.run(89 + 1 + Runsim::kRevealToKickOff);
}

inline int logCount(TestWorld& tw, const std::string& line) {
  int n = 0;
  for (const std::string& l : tw.world().log().lines()) n += l == line;
  return n;
}

}  // namespace tovik::test
