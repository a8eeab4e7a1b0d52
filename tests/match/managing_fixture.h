#pragma once
// The manager's tools on the match-preparation screen: the slider's geometry, a finger on its
// track, and the ways to half time.
#include "match/managing_layout.h"
#include "match/scoreboard.h"
#include "match/tactics/slider.h"
#include "runsim_fixture.h"

namespace tovik::test {

inline Slider& sliderOf(TestWorld& tw) { return *tw.first<Slider>(); }

// A point on the track, `offset` from the slider's middle.
inline Point onTrack(double offset) { return {managinglayout::kSliderX + offset, managinglayout::kSliderY}; }

// A finger put on the track at `offset`, held `frames` frames, lifted there (the release's frame
// runs); the profile takes the tactic one frame later.
inline void touchTrack(TestWorld& tw, double offset, int frames = 3) {
  const Point p = onTrack(offset);
  tw.press(p.x, p.y);
  tw.run(frames);
  tw.release(p.x, p.y);
}

// From the first kick-off to the break: the first half skipped and its board closed, every
// component running again.
inline void toHalfTime(TestWorld& tw) {
  playToKickOff(tw);
  tw.run(6);
  ASSERT_NE(tw.first<Scoreboard>(), nullptr);
  ASSERT_TRUE(tw.tapOn(kind::scoreboard));  // the skip
  tw.run(2);
  ASSERT_TRUE(tw.tapOn(kind::scoreboard));  // the board's way back to the squad
  tw.run(4);
  ASSERT_EQ(tw.first<Scoreboard>(), nullptr);
}

}  // namespace tovik::test
