#pragma once
// The tactic slider `slider`: a knob on a track of three thirds, defensive, balanced and
// attacking, with its stops 150 either side of the slider's x. The knob follows a finger held on
// it; one frame after the finger lets go, the profile takes the tactic of the third the knob was
// let go in. Past 135 from the middle the drag ends by itself on the outer tactic. The toggles
// `parkbus` and `kamikaze` turn the outer tactics into the extreme ones.
//
// It also draws the tactic arrow, stretched by the tactic, and at park the bus four faint buses
// over the pitch.
#include "platform/component.h"

namespace tovik {

class Slider : public Component {
 public:
  static constexpr int kCommitTactic = 0;
  static constexpr double kStop = 150;   // the outer stops stand this far from the middle
  static constexpr double kEnd = 135;    // past this far a drag ends on the outer tactic
  static constexpr double kThird = 50;   // the middle third reaches this far either side

  int tactic = 2;              // the slider's copy of the profile's tactic
  double sliderPosition = 0;   // x of the knob
  bool isDragging = false;

  void onCreate() override;
  void onTimer(int k) override;
  void onPress(Point p) override;
  void onHold(Point p) override;
  void onRelease(Point p) override;
  void onReleaseAnywhere(Point p) override;
  void onStep() override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // The knob's tactic: the third it stands in (a knob left of the left stop leaves the tactic as
  // it is); the profile takes it unless a drag is under way.
  void commitTactic();
  // Where the knob stands at rest for a tactic: the left stop for 1 and 4, the middle for 2, the
  // right stop for 3 and 5.
  double stopOf(int t) const;

 private:
  void grab(Point p);
  void drawArrow(Canvas& c);
  void drawBuses(Canvas& c);
  // A release anywhere is weighed after this frame's taps, so a toggle tapped by the same touch
  // has turned the tactic first.
  bool releasedAnywhere_ = false;
};

// Sets the tactic in the slider (when there is one) and in the profile.
void setTactic(World& w, int t);
// The tactic the toggles act on: the slider's, or the profile's where no slider stands.
int shownTactic(World& w);

}  // namespace tovik
