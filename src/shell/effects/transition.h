#pragma once
// The screen-change effect `transition`: the old screen shrinking away one layer higher than
// `transition2`, above the match board.
#include "shell/effects/shrinking_capture.h"

namespace tovik {

class Transition : public ShrinkingCapture {
protected:
  int layerDepth() const override { return -1000; }
};

}  // namespace tovik
