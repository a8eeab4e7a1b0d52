#pragma once
// The star scale both teams are rated on: about a nineteenth of an average player rating, with
// the verdict changing above 2, 3, 4 and 5.
#include "platform/canvas.h"

namespace tovik {

struct StarVerdict {
  const char* text;  // the one-word verdict
  int stars;         // frames of the star picture drawn, 1 to 5
  Color colour;      // the verdict's colour
  double next;       // the threshold of the next star (5 at the top)
  double progres;    // percent of the way from the last threshold to the next
};

StarVerdict rateStars(double rating);

}  // namespace tovik
