#pragma once
// The screen-change effect `transition2`: the old screen shrinking away above the new one.
#include "shell/effects/shrinking_capture.h"

namespace tovik {

class Transition2 : public ShrinkingCapture {
protected:
  int layerDepth() const override { return -998; }
};

}  // namespace tovik
