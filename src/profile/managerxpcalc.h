#pragma once
// The manager's experience levels: 24 bands of career matches, each with a strength factor.
#include <cstdint>
#include <string>

namespace tovik {

struct ExperienceLevel {
  int level = 0;
  double factor = 1;
  double thresh2 = 0;  // first match count of the band
  double thresh = 10;  // first match count of the next band
  double progress = 0; // percent of the band done, not capped
};

ExperienceLevel experienceFor(std::int64_t totalplayed);

// The career-progress event of a career level; empty when none is sent.
std::string progressEvent(std::int64_t managerlevel);

}  // namespace tovik
