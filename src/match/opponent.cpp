#include "match/opponent.h"

#include <nlohmann/json.hpp>

namespace tovik {

void Opponent::onCreate() { longLived = true; }

void Opponent::dumpFields(nlohmann::json& out) const {
  out["managername"] = managername;
  out["lineupavg"] = lineupavg;
  out["morale"] = morale;
  out["fitness"] = fitness;
  for (std::size_t i = 0; i < p.size(); ++i) {
    out["p" + std::to_string(i + 1)] = p[i];
    out["p" + std::to_string(i + 1) + "number"] = pnumber[i];
  }
}

}  // namespace tovik
