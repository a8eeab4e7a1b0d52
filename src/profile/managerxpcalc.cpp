#include "profile/managerxpcalc.h"

#include <array>

#include "platform/analytics.h"
#include "platform/world.h"
#include "profile/player_data.h"

namespace tovik {

namespace {

struct Band {
  std::int64_t first;  // first match count of the level
  double factor;
  std::int64_t next;   // first match count of the next level
};

// Level 0 is the default; the rest in order, tested from level 1 upwards.
constexpr std::array<Band, 24> kBands{{
    {0, 1, 10},          {10, 1.01, 20},       {20, 1.025, 30},      {30, 1.035, 40},
    {40, 1.05, 50},      {50, 1.06, 65},       {65, 1.065, 80},      {80, 1.07, 95},
    {95, 1.075, 110},    {110, 1.08, 140},     {140, 1.085, 190},    {190, 1.09, 250},
    {250, 1.095, 300},   {300, 1.1, 400},      {400, 1.105, 550},    {550, 1.106, 700},
    {700, 1.107, 900},   {900, 1.108, 1200},   {1200, 1.109, 1500},  {1500, 1.11, 2000},
    {2000, 1.12, 3000},  {3000, 1.13, 5000},   {5000, 1.14, 10000},  {10000, 1.15, 100000},
}};

}  // namespace

ExperienceLevel experienceFor(std::int64_t totalplayed) {
  std::size_t level = 0;
  for (std::size_t i = 1; i < kBands.size(); ++i)
    if (totalplayed > kBands[i].first - 1) level = i;
  const Band& b = kBands[level];
  ExperienceLevel out;
  out.level = static_cast<int>(level);
  out.factor = b.factor;
  out.thresh2 = static_cast<double>(b.first);
  out.thresh = static_cast<double>(b.next);
  out.progress = (static_cast<double>(totalplayed) - out.thresh2) / (out.thresh - out.thresh2) * 100;
  return out;
}

std::string progressEvent(std::int64_t managerlevel) {
  if (managerlevel == 1) return "progress:manager:firstwin";
  if (managerlevel >= 2 && managerlevel <= 11) return "progress:manager:tournament" + std::to_string(managerlevel - 1);
  return {};
}

void PlayerData::managerxpcalc() {
  ExperienceLevel xp = experienceFor(totalplayed);
  managerxp = xp.level;
  factor = xp.factor;
  thresh2 = xp.thresh2;
  thresh = xp.thresh;
  progress = xp.progress;
  // Both were just derived from the ratings, so the factor never compounds.
  playeraverage *= factor;
  squadtotal *= factor;
}

void PlayerData::progressdata() {
  std::string id = progressEvent(managerlevel);
  if (!id.empty() && svc().analytics) svc().analytics->event(id);
}

}  // namespace tovik
